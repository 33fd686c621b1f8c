/*
 * Runs a file browser in a modal window and leaves the outcome in gLoadFile, which OK fills and
 * Cancel empties before either one hides the window.
 */
#include "ui/dialogs/frmLoad.h"

#include "layout/form_layouts.h"
#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/file_dialog_logic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QString gLoadFile;

frmLoad::frmLoad(QWidget* parent) : ModalForm(frmLoadLayout(), parent)
{
    browser_ = new FileBrowser(this, frmLoadLayout(), false);
    // No handler is passed, so Enter in these boxes only moves the focus.
    for (const KeyRow& k : frmLoadLayout().keys) SetBoxKeys(k, {});
    browser_->onOK = [this] { cmdOK_Click(); };
    browser_->onCancel = [this] { cmdCancel_Click(); };
    SetTabOrder(frmLoadLayout().tabOrder);
    browser_->Open();
    browser_->txtFileName->setFocus();
}

void frmLoad::cmdOK_Click()
{
    gLoadFile = LoadPathFor(browser_->FileListPath(), browser_->txtFileName->text());
    hide();
}

void frmLoad::cmdCancel_Click()
{
    gLoadFile.clear();
    hide();
}
