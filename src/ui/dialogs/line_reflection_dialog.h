#pragma once

#include "ui/dialogs/move_dialog.h"

// The reflection in a line of the xy-plane: two points of the line.
class LineReflectionDialog : public MoveDialog {
public:
    explicit LineReflectionDialog(QWidget* parent = nullptr);

protected:
    bool Accept(const std::vector<float>& v) override;
};
