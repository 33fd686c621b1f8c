#pragma once

#include "ui/dialogs/modal_form.h"

class FileBrowser;

// The save dialog: writes the current figure itself, asking before it overwrites.
class frmSave : public ModalForm {
public:
    explicit frmSave(QWidget* parent = nullptr);

    FileBrowser* Browser() const { return browser_; }
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    FileBrowser* browser_;
};
