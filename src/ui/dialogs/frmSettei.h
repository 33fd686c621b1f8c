#pragma once

#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

#include <array>

// Result of the composite dialog.
extern DialogResult gSetteiResult;

// The composite sequence dialog: every parameter, the command text and the repeat count.
// Created afresh at each opening, loading its boxes from the shared values.
class frmSettei : public ModalForm {
public:
    explicit frmSettei(QWidget* parent = nullptr);

    void lblCmdI_Click();
    void lblCmdR_Click();
    void lblCmdS_Click();
    void lblCMDTaisho_Click();
    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    // Appends the command letter of the label named.
    void AppendLetter(const char* label);
    void StoreValues();

    QLineEdit* txtCMD;
    QLineEdit* txtNrepeat;
    QLineEdit* txtRAngle;
    // Text1 … Text9, TextA … TextC in the order of their shared values.
    std::array<QLineEdit*, 12> vectorBoxes_{};
};
