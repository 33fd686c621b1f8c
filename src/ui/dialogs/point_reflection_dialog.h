#pragma once

#include "ui/dialogs/move_dialog.h"

// The point reflection: its centre.
class PointReflectionDialog : public MoveDialog {
public:
    explicit PointReflectionDialog(QWidget* parent = nullptr);

protected:
    bool Accept(const std::vector<float>& v) override;
};
