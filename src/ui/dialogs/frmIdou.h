#pragma once

#include "ui/dialogs/parameter_dialog.h"

#include <cstdint>

// The translation dialog: axis, distance, count. Created once, only hidden afterwards.
class frmIdou : public ParameterDialog {
public:
    explicit frmIdou(QWidget* parent = nullptr);

    int16_t iAxis = 0;

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();

protected:
    void StoreValues() override;

private:
    QLineEdit* txtKyori;
    QLineEdit* txtICount;
};
