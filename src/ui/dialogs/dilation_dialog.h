#pragma once

#include "ui/dialogs/move_dialog.h"

// The scaling from a centre: the centre, one factor for all three axes and a count.
class DilationDialog : public MoveDialog {
public:
    explicit DilationDialog(QWidget* parent = nullptr);

protected:
    bool Accept(const std::vector<float>& v) override;
};
