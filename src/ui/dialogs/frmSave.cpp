#include "ui/dialogs/frmSave.h"

#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/file_dialog_logic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmSave::frmSave(QWidget* parent)
    : ModalForm("frmSave", QStringLiteral("保　存"), QRect(-105, 1065, 8430, 4650), parent)
{
    SetBackground(this, Qt::white);
    FileBrowser::Layout l;
    l.driveLabel = {120, 120, 2535, 255};
    l.drive = {120, 360, 2535, 390};
    l.dirLabel = {120, 960, 2535, 255};
    l.dir = {120, 1200, 2535, 3330};
    l.infoLabel = {2880, 120, 5175, 255};
    l.info = {2880, 360, 5175, 375};
    l.fileLabel = {2880, 960, 2415, 255};
    l.file = {2880, 1200, 2415, 3270};
    l.pathLabel = {5640, 960, 2415, 255};
    l.path = {5640, 1200, 2415, 375};
    l.patternLabel = {5640, 1680, 2415, 255};
    l.pattern = {5640, 1920, 2415, 570};
    l.nameLabel = {5640, 2640, 2415, 255};
    l.name = {5640, 2880, 2415, 405};
    l.okImage = {5880, 3360, 480, 480};
    l.ok = {6360, 3360, 1335, 495};
    l.cancelImage = {5880, 3960, 480, 480};
    l.cancel = {6360, 3960, 1335, 495};
    l.labelColour = QColor(255, 192, 255);
    l.nameCaption = QStringLiteral("保存ファイル名：");
    l.okCaption = QStringLiteral("Ｏ　Ｋ");
    l.saveDialog = true;
    browser_ = new FileBrowser(this, l);
    browser_->onOK = [this] { cmdOK_Click(); };
    browser_->onCancel = [this] { cmdCancel_Click(); };
    FileBrowser& b = *browser_;
    SetTabOrder({b.txtFileName, b.cmdCancel, b.cmdOK, b.Drive1, b.Dir1, b.File1, b.lstPattern});
    b.Open();
    b.txtFileName->setFocus();
}

void frmSave::cmdOK_Click()
{
    const int16_t result = SaveFigure(browser_->FileListPath(), browser_->txtFileName->text());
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
