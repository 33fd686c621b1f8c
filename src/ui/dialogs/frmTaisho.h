#pragma once

#include "ui/dialogs/parameter_dialog.h"

#include <cstdint>

// The reflection dialog: its ＯＫ reflects the figure itself. Created once.
class frmTaisho : public ParameterDialog {
public:
    explicit frmTaisho(QWidget* parent = nullptr);

    int16_t iAxis = 0;

    void optXjiku_Click();
    void optYjiku_Click();
    void optZjiku_Click();
    void optGenten_Click();
    void optFree_Click();
    // ＯＫ reflects the figure itself before it closes.
    void cmdOk_Click();

protected:
    // 設定: the axis of the choice (the origin stores nothing).
    void StoreValues() override;

private:
    void ChooseFixed(int16_t axis);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
};
