#pragma once

#include "ui/dialogs/parameter_dialog.h"

// The scaling dialog: one magnification for all three axes, count. Created once.
class frmScale : public ParameterDialog {
public:
    explicit frmScale(QWidget* parent = nullptr);

protected:
    void StoreValues() override;

private:
    QLineEdit* txtBairitsu;
    QLineEdit* txtScount;
};
