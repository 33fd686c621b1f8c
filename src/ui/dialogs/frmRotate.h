#pragma once

#include "ui/dialogs/parameter_dialog.h"

// The rotation dialog: axis (through the options only), angle, count. Created once.
class frmRotate : public ParameterDialog {
public:
    explicit frmRotate(QWidget* parent = nullptr);

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();

protected:
    void StoreValues() override;

private:
    void ShowAxis(int axis);

    QLineEdit* txtValueX;
    QLineEdit* txtValueY;
    QLineEdit* txtValueZ;
    QLineEdit* txtAngle;
    QLineEdit* txtRCount;
};
