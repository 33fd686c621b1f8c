#pragma once

#include "ui/dialogs/modal_form.h"

class FileBrowser;

// The full path chosen in the load dialog, or "" when it was cancelled or the name was empty.
extern QString gLoadFile;

// The load dialog. Created at each opening in the program folder with the pattern "*.usd".
class frmLoad : public ModalForm {
public:
    explicit frmLoad(QWidget* parent = nullptr);

    FileBrowser* Browser() const { return browser_; }
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }

private:
    FileBrowser* browser_;
};
