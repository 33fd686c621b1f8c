#pragma once

#include "ui/dialogs/modal_form.h"

#include <cstdint>

// The translation dialog: axis, distance, count. Created once, only hidden afterwards.
class frmIdou : public ModalForm {
public:
    explicit frmIdou(QWidget* parent = nullptr);

    QString Tag;
    int16_t iAxis = 0;

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();
    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    void StoreValues();

    QLineEdit* txtKyori;
    QLineEdit* txtICount;
};
