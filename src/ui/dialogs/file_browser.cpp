#include "ui/dialogs/file_browser.h"

#include "desktop_platform/qt_message.h"
#include "model/file_access.h"
#include "number/number_text.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "program/figure_files.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/file_dialog_logic.h"
#include "ui/dialogs/start_folder.h"
#include "widgets/choice_list.h"
#include "widgets/clickable_image.h"
#include "widgets/place.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace {

QLabel* CaptionLabel(QWidget* parent, const char* name, const QString& text, QRect r, QColor bg)
{
    auto* l = Place(new QLabel(text, parent), name, r, text);
    l->setAlignment(kCaptionAlignment);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, bg);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    return l;
}

QLabel* FieldLabel(QWidget* parent, const char* name, QRect r, const QString& description)
{
    auto* l = Place(new QLabel(parent), name, r, description);
    l->setAlignment(kCaptionAlignment);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

// The load dialog's file list: Enter to ＯＫ, Escape to キャンセル.
class FileListKeys : public QObject {
public:
    FileListKeys(QListWidget* list, QWidget* ok, QWidget* cancel)
        : QObject(list),
          ok_(ok),
          cancel_(cancel)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ok_->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel_->setFocus();
            return true;
        }
        return false;
    }

private:
    QWidget* ok_;
    QWidget* cancel_;
};

} // namespace

QStringList DriveList()
{
    QStringList roots;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid()) continue;
        const QString root = s.rootPath();
        if (!roots.contains(root)) roots << root;
    }
    roots.sort();
    roots.removeAll(QStringLiteral("/"));
    roots.prepend(QStringLiteral("/"));
    return roots;
}

FileBrowser::FileBrowser(QDialog* dialog, const Layout& l)
    : QObject(dialog),
      dialog_(dialog),
      save_(l.saveDialog)
{
    CaptionLabel(dialog, save_ ? "Label2" : "Label1", QStringLiteral("ドライブ："), l.driveLabel,
                 l.labelColour);
    Drive1 = Place(new QComboBox(dialog), "Drive1", l.drive, QStringLiteral("ドライブ"));
    Drive1->addItems(DriveList());
    CaptionLabel(dialog, save_ ? "Label3" : "Label2", QStringLiteral("ディレクトリ："), l.dirLabel,
                 l.labelColour);
    Dir1 = Place(new QListWidget(dialog), "Dir1", l.dir, QStringLiteral("ディレクトリの一覧"));
    CaptionLabel(dialog, save_ ? "Label5" : "Label3", QStringLiteral("日付：　　時間：　サイズ："),
                 l.infoLabel, l.labelColour);
    lblFileSpec =
        FieldLabel(dialog, "lblFileSpec", l.info, QStringLiteral("ファイルの日付、時間、サイズ"));
    CaptionLabel(dialog, save_ ? "lblFile" : "Label4", QStringLiteral("ファイル："), l.fileLabel,
                 l.labelColour);
    File1 = Place(new ChoiceList(dialog), "File1", l.file, QStringLiteral("ファイルの一覧"));
    CaptionLabel(dialog, save_ ? "Label4" : "Label5", QStringLiteral("パス："), l.pathLabel,
                 l.labelColour);
    lblPath = FieldLabel(dialog, "lblPath", l.path, QStringLiteral("今のディレクトリ"));
    CaptionLabel(dialog, save_ ? "Label6" : "Label7", QStringLiteral("パターン："), l.patternLabel,
                 l.labelColour);
    lstPattern = Place(new ChoiceList(dialog), "lstPattern", l.pattern,
                       QStringLiteral("ファイルのパターン"));
    CaptionLabel(dialog, save_ ? "Label1" : "Label6", l.nameCaption, l.nameLabel,
                 QColor(192, 255, 192));
    txtFileName = Place(new QLineEdit(dialog), "txtFileName", l.name, l.nameCaption);
    const QString cancel = QStringLiteral("キャンセル");
    Image2 = Place(new ClickableImage(QStringLiteral(":/icons/ok.svg"), false, dialog), "Image2",
                   l.okImage, l.okCaption);
    cmdOK = Place(new QPushButton(l.okCaption, dialog), "cmdOK", l.ok, l.okCaption);
    cmdOK->setAutoDefault(false);
    Image1 = Place(new ClickableImage(QStringLiteral(":/icons/cancel.svg"), false, dialog),
                   "Image1", l.cancelImage, cancel);
    cmdCancel = Place(new QPushButton(cancel, dialog), "cmdCancel", l.cancel, cancel);
    cmdCancel->setAutoDefault(false);

    OnEnter(txtFileName,
            [this] { (txtFileName->text().isEmpty() ? cmdCancel : cmdOK)->setFocus(); });
    EscapeMovesTo(txtFileName, cmdCancel);
    if (!save_) new FileListKeys(File1, cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (onOK) onOK();
    });
    Image2->SetOnClick([this] {
        if (onOK) onOK();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (onCancel) onCancel();
    });
    Image1->SetOnClick([this] {
        if (onCancel) onCancel();
    });
    connect(Drive1, &QComboBox::activated, this, [this](int) {
        // Choosing the drive already shown changes nothing.
        if (Drive1->currentText() != shownDrive_) Drive1_Change(Drive1->currentText());
    });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(item->data(Qt::UserRole).toString()); });
    File1->SetOnChoose([this](int row) { File1_Click(File1->item(row)->text()); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        File1_Click(item->text());
        if (onOK) onOK();
    });
    lstPattern->SetOnChoose([this](int row) { lstPattern_Click(lstPattern->item(row)->text()); });
}

QString& FileBrowser::LastDrive()
{
    static QString loadDrive, saveDrive;
    return save_ ? saveDrive : loadDrive;
}

void FileBrowser::Open()
{
    const QString start = DialogStartFolder();
    SetDirectory(start);
    lstPattern->clear();
    lstPattern->addItems(QList16(FigureFilePatterns()));
    lstPattern->setCurrentRow(-1);
    lstPattern->clearSelection();
    // The drive list shows the drive of the current folder.
    const QString folder = QDir(start).absolutePath();
    QString best = QStringLiteral("/");
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemText(i);
        if (folder.startsWith(root) && root.size() > best.size()) best = root;
    }
    ShowDrive(best);
}

void FileBrowser::ShowDrive(const QString& drive)
{
    const int i = Drive1->findText(drive);
    if (i >= 0) Drive1->setCurrentIndex(i);
    shownDrive_ = Drive1->currentText();
}

void FileBrowser::Drive1_Change(const QString& drive)
{
    for (;;) {
        FileError e;
        if (!TakeInjectedFailure(U(drive), e) && !QFileInfo(drive).isReadable())
            e = MakeFileError(FileErrorKind::DeviceMissing);
        if (e.ok()) {
            SetDirectory(drive);
            LastDrive() = drive;
            shownDrive_ = drive;
            if (save_) {
                txtFileName->clear();
                txtFileName->setFocus();
            }
            return;
        }
        if (e.kind == FileErrorKind::DeviceMissing || e.kind == FileErrorKind::MediumNotReady) {
            if (ShowMessage(QStringLiteral("ドライブにディスクが入っていないか\nまたはディスクのフ"
                                           "ォーマットが異常です。"),
                            QStringLiteral("確認"), MsgButtons::RetryCancel,
                            MsgIcon::Exclamation) == MsgAnswer::Retry)
                continue;
        } else {
            ShowMessage(Q(NumberText(e.number)) + QStringLiteral("読み出しエラー"),
                        QStringLiteral("確認"), MsgButtons::OK, MsgIcon::Stop);
        }
        break;
    }
    // Back to the last drive that could be read.
    const QString back = LastDrive().isEmpty() ? Drive1->itemText(0) : LastDrive();
    ShowDrive(back);
    if (back != drive && !changingDrive_) {
        changingDrive_ = true;
        Drive1_Change(back);
        changingDrive_ = false;
    }
}

void FileBrowser::SetDirectory(const QString& path)
{
    dirPath_ = QDir::cleanPath(path);
    RefreshDirList();
    filePath_ = dirPath_;
    RefreshFileList();
    lblPath->setText(save_ ? dirPath_ : filePath_);
    if (save_) lblFileSpec->clear();
}

// The folders from the root down to the current one, then the current one's subfolders, each
// indented one step deeper; activating an entry opens it.
void FileBrowser::RefreshDirList()
{
    Dir1->clear();
    auto add = [this](const QString& label, const QString& path, int depth) {
        auto* item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + label, Dir1);
        item->setData(Qt::UserRole, path);
        return item;
    };
    QStringList chain;
    for (QDir d(dirPath_);; d.cdUp()) {
        chain.prepend(d.absolutePath());
        if (d.isRoot()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        QListWidgetItem* item = add(name, path, depth++);
        if (path == chain.last()) Dir1->setCurrentItem(item);
    }
    const QDir current(dirPath_);
    for (const QString& sub :
         SortedAsFileManager(current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)))
        add(sub, current.filePath(sub), depth);
}

void FileBrowser::RefreshFileList()
{
    File1->clear();
    File1->addItems(
        SortedAsFileManager(QDir(filePath_).entryList({pattern_}, QDir::Files, QDir::Unsorted)));
}

void FileBrowser::File1_Click(const QString& name)
{
    const QString path = Q(AddPathSeparator(U(lblPath->text()))) + name;
    txtFileName->setText(name);
    txtFileName->setSelection(0, name.size());
    const QFileInfo info(path);
    if (info.exists()) lblFileSpec->setText(FileSpecText(info.lastModified(), info.size()));
    else ShowFileMissing(U(path));
    txtFileName->setFocus();
}

void FileBrowser::lstPattern_Click(const QString& pattern)
{
    pattern_ = pattern;
    RefreshFileList();
    txtFileName->clear();
    txtFileName->setFocus();
}
