/*
 * Lets the user name a file in a browser and saves the figure from the OK handler, so the opener
 * gets no path back.
 */
#include "ui/dialogs/frmSave.h"

#include "layout/form_layouts.h"
#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/file_dialog_logic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmSave::frmSave(QWidget* parent) : ModalForm(frmSaveLayout(), parent)
{
    browser_ = new FileBrowser(this, frmSaveLayout(), true);
    for (const KeyRow& k : frmSaveLayout().keys) SetBoxKeys(k, {});
    browser_->onOK = [this] { cmdOK_Click(); };
    browser_->onCancel = [this] { cmdCancel_Click(); };
    SetTabOrder(frmSaveLayout().tabOrder);
    browser_->Open();
    browser_->txtFileName->setFocus();
}

void frmSave::cmdOK_Click()
{
    const int16_t result = SaveFigure(browser_->FileListPath(), browser_->txtFileName->text());
    // A result of 2 keeps the dialog open for another name; every other result closes it.
    if (result == 2) {
        browser_->txtFileName->setFocus();
        return;
    }
    hide();
}

void frmSave::cmdCancel_Click()
{
    browser_->txtFileName->clear();
    hide();
}
