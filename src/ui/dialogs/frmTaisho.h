#pragma once

#include "ui/dialogs/modal_form.h"

#include <cstdint>

// The reflection dialog: its ＯＫ reflects the figure itself. Created once.
class frmTaisho : public ModalForm {
public:
    explicit frmTaisho(QWidget* parent = nullptr);

    QString Tag;
    int16_t iAxis = 0;

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();
    void optGenten_Click();
    void optFree_Click();
    void cmdOk_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    void ChooseFixed(int16_t axis);
    void StoreFreeAxis();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
};
