#pragma once

#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

// A single-step parameter dialog: ＯＫ and 設定 store the boxes and close with OK or Settei in
// Tag, キャンセル (or a close by the window system) closes with Cancel storing nothing.
class ParameterDialog : public ModalForm {
public:
    using ModalForm::ModalForm;

    DialogResult Tag = DialogResult::Cancel;

    void cmdOK_Click();
    void cmdSettei_Click();
    void cmdCancel_Click();

protected:
    virtual void StoreValues() = 0;
    void CloseAsCancel() override { cmdCancel_Click(); }
    void CloseWith(DialogResult tag);
};
