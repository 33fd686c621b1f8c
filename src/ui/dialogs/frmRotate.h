#pragma once

#include "ui/dialogs/modal_form.h"

// The rotation dialog: axis (through the options only), angle, count. Created once.
class frmRotate : public ModalForm {
public:
    explicit frmRotate(QWidget* parent = nullptr);

    QString Tag;

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();
    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    void ShowAxis(const char* x, const char* y, const char* z);
    void StoreValues();

    QLineEdit* txtValueX;
    QLineEdit* txtValueY;
    QLineEdit* txtValueZ;
    QLineEdit* txtAngle;
    QLineEdit* txtRCount;
};
