#pragma once

#include "ui/dialogs/modal_form.h"

// The scaling dialog: one magnification for all three axes, count. Created once.
class frmScale : public ModalForm {
public:
    explicit frmScale(QWidget* parent = nullptr);

    QString Tag;

    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    void StoreValues();

    QLineEdit* txtBairitsu;
    QLineEdit* txtScount;
};
