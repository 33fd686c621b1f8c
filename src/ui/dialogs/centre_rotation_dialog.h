#pragma once

#include "ui/dialogs/move_dialog.h"

// The rotation about a centre: the centre, the axis direction, the angle in degrees and a count.
class CentreRotationDialog : public MoveDialog {
public:
    explicit CentreRotationDialog(QWidget* parent = nullptr);

protected:
    bool Accept(const std::vector<float>& v) override;
};
