#include "ui/dialogs/frmLoad.h"

#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/file_dialog_logic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QString gLoadFile;

frmLoad::frmLoad(QWidget* parent)
    : ModalForm("frmLoad", QStringLiteral("読み込み"), QRect(1005, 765, 7890, 4680), parent)
{
    FileBrowser::Layout l;
    l.driveLabel = {240, 120, 2295, 255};
    l.drive = {240, 360, 2295, 390};
    l.dirLabel = {240, 960, 2295, 255};
    l.dir = {240, 1200, 2295, 3330};
    l.infoLabel = {3000, 120, 4095, 255};
    l.info = {3000, 360, 4095, 375};
    l.fileLabel = {3000, 960, 1935, 255};
    l.file = {3000, 1200, 1935, 3270};
    l.pathLabel = {5160, 960, 2415, 255};
    l.path = {5160, 1200, 2415, 375};
    l.patternLabel = {5160, 1680, 2415, 255};
    l.pattern = {5160, 1920, 2415, 570};
    l.nameLabel = {5160, 2520, 2415, 255};
    l.name = {5160, 2760, 2415, 405};
    l.okImage = {5520, 3240, 480, 480};
    l.ok = {6000, 3240, 1335, 495};
    l.cancelImage = {5520, 3960, 480, 480};
    l.cancel = {6000, 3960, 1335, 495};
    l.labelColour = QColor(192, 192, 255);
    l.nameCaption = QStringLiteral("読み込みファイル名：");
    l.okCaption = QStringLiteral("ＯＫ");
    l.saveDialog = false;
    browser_ = new FileBrowser(this, l);
    browser_->onOK = [this] { cmdOK_Click(); };
    browser_->onCancel = [this] { cmdCancel_Click(); };
    FileBrowser& b = *browser_;
    SetTabOrder({b.txtFileName, b.File1, b.cmdCancel, b.Drive1, b.Dir1, b.cmdOK, b.lstPattern});
    b.Open();
    b.txtFileName->setFocus();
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
