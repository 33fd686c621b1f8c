/*
 * Fills a load or save dialog with the controls its layout lists and keeps the drive, folder, file
 * and pattern lists in step. The constructor creates the controls by kind, finds them again by
 * name and connects them; Open then fills in the start folder, the patterns and the drive. A
 * chosen drive or folder ends in SetDirectory, which rebuilds both lists and the path label. A
 * chosen file goes to the name box, and its details to the information label. The owner reacts
 * through onOK and onCancel, which are tested at each click and may stay unset.
 */
#include "ui/dialogs/file_browser.h"

#include "desktop_platform/qt_message.h"
#include "desktop_platform/qt_text.h"
#include "layout/window_layout.h"
#include "model/file_access.h"
#include "number/number_text.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "program/figure_files.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/file_dialog_logic.h"
#include "ui/dialogs/qt_layout.h"
#include "ui/dialogs/start_folder.h"
#include "ui/main/print_preview_loader.h"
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
    // A child widget does not paint its Window colour by itself; without this the label would show
    // the parent's background instead of bg.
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

// The control of that name made for the dialog.
template <class W>
W* ChildOf(QDialog* dialog, const char* name)
{
    return dialog->findChild<W*>(QString::fromLatin1(name));
}

// The load dialog's file list: Enter and Escape move the focus (to ＯＫ and キャンセル).
class FileListKeys : public QObject {
public:
    // The filter is a child of the list, so Qt deletes it together with the list and nobody has to
    // keep the pointer.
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
            // Returning true ends the event here: the list never handles Enter itself, and the
            // first Enter only moves the focus without accepting the file.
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
    // "/" is taken out and put back in front, so it comes first even when no volume reports it:
    // "/mnt/b", "/", "/mnt/a" become "/", "/mnt/a", "/mnt/b". Drive1_Change relies on entry 0 as
    // its fallback.
    roots.removeAll(QStringLiteral("/"));
    roots.prepend(QStringLiteral("/"));
    return roots;
}

FileBrowser::FileBrowser(QDialog* dialog, const WindowLayout& layout, bool saveDialog)
    : QObject(dialog),
      dialog_(dialog),
      save_(saveDialog)
{
    for (const LayoutRow& r : layout.controls) {
        const char* name = r.name.c_str();
        const QString caption = Q(r.caption);
        const QString spoken = Q(SpokenText(layout, r));
        const QRect twips = QRectOf(r.twips);
        switch (r.kind) {
        case ControlKind::Label:
            CaptionLabel(dialog, name, caption, twips, QColourOf(r.background));
            break;
        case ControlKind::FieldLabel: FieldLabel(dialog, name, twips, spoken); break;
        case ControlKind::DropDown:
            Place(new QComboBox(dialog), name, twips, spoken)->addItems(DriveList());
            break;
        // The folders are a plain list: activating one opens it.
        case ControlKind::List:
            if (r.name == "Dir1") Place(new QListWidget(dialog), name, twips, spoken);
            else Place(new ChoiceList(dialog), name, twips, spoken);
            break;
        case ControlKind::TextBox: Place(new QLineEdit(dialog), name, twips, spoken); break;
        case ControlKind::Image: {
            const QString icon = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(r.icon));
            Place(new ClickableImage(icon, r.scaled, dialog), name, twips, spoken);
            break;
        }
        case ControlKind::Button:
            // In a QDialog a push button is auto-default, so Enter in the name box could click it;
            // switched off, Enter is left to the dialog's own key rules.
            Place(new QPushButton(caption, dialog), name, twips, spoken)->setAutoDefault(false);
            break;
        default: break;
        }
    }
    // The layout must hold a row of the right kind for each name looked up here, because findChild
    // gives null for a name it does not find.
    Drive1 = ChildOf<QComboBox>(dialog, "Drive1");
    Dir1 = ChildOf<QListWidget>(dialog, "Dir1");
    // The lookup asks for the Qt base class. The cast holds because the loop above makes a
    // ChoiceList for every list except Dir1, and a ClickableImage for every image.
    File1 = static_cast<ChoiceList*>(ChildOf<QListWidget>(dialog, "File1"));
    lblFileSpec = ChildOf<QLabel>(dialog, "lblFileSpec");
    lblPath = ChildOf<QLabel>(dialog, "lblPath");
    lstPattern = static_cast<ChoiceList*>(ChildOf<QListWidget>(dialog, "lstPattern"));
    txtFileName = ChildOf<QLineEdit>(dialog, "txtFileName");
    cmdOK = ChildOf<QPushButton>(dialog, "cmdOK");
    cmdCancel = ChildOf<QPushButton>(dialog, "cmdCancel");
    Image2 = static_cast<ClickableImage*>(ChildOf<QLabel>(dialog, "Image2"));
    Image1 = static_cast<ClickableImage*>(ChildOf<QLabel>(dialog, "Image1"));

    // The name box's keys are the dialog's; the list's are the browser's own.
    if (const KeyRow* files = FindKeys(layout, "File1"))
        new FileListKeys(File1, ChildOf<QWidget>(dialog, files->enter.c_str()),
                         ChildOf<QWidget>(dialog, files->escape.c_str()));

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
    // activated comes only from the user's choice, so the setCurrentIndex in ShowDrive does not
    // lead back here.
    connect(Drive1, &QComboBox::activated, this, [this](int) {
        // Choosing the drive already shown changes nothing.
        if (Drive1->currentText() != shownDrive_) Drive1_Change(Drive1->currentText());
    });
    // The entry's text is an indented folder name only; the full path travels in the item's
    // UserRole data.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(item->data(Qt::UserRole).toString()); });
    File1->SetOnChoose([this](int row) { File1_Click(File1->item(row)->text()); });
    // The name must reach txtFileName before onOK runs, so that the owner finds the double-clicked
    // file there.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        File1_Click(item->text());
        if (onOK) onOK();
    });
    lstPattern->SetOnChoose([this](int row) { lstPattern_Click(lstPattern->item(row)->text()); });
}

QString& FileBrowser::LastDrive()
{
    // One remembered drive for load dialogs and one for save dialogs, shared by all browsers of
    // that sort while the program runs. Each is empty until a drive has been read successfully;
    // the reference lets Drive1_Change assign to it.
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
    // The longest root that begins the folder's path wins: with "/" and "/media/usb" in the list,
    // "/media/usb/figs" shows "/media/usb", and "/home/a" shows "/".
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
    // Read back from the box instead of copied from drive: a drive missing from the list leaves
    // the selection alone, and shownDrive_ must still match what is displayed.
    shownDrive_ = Drive1->currentText();
}

void FileBrowser::Drive1_Change(const QString& drive)
{
    // Each pass tests the drive once. Success returns from inside the loop, Retry starts another
    // pass, and Cancel or any other error leaves it for the fallback below.
    for (;;) {
        FileError e;
        // When TakeInjectedFailure answers true, the real test is skipped and e is judged as that
        // call left it.
        if (!TakeInjectedFailure(U(drive), e) && !QFileInfo(drive).isReadable())
            e = MakeFileError(FileErrorKind::DeviceMissing);
        if (e.ok()) {
            SetDirectory(drive);
            // Recorded only after a successful test, so the fallback names a drive that could be
            // read at least once.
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
    // Calling itself for the fallback drive loads that drive's root folder too. If "/mnt/a" fails
    // and the last good drive is "/", the inner call gets "/"; should that fail as well, back
    // equals drive there and the flag is set, so the calls stop at one level. When the failed
    // drive is itself the fallback, the lists keep their folder.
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
    // File1_Click builds the file's path from this label, so it must hold the plain folder path,
    // not a shortened or decorated one.
    lblPath->setText(save_ ? dirPath_ : filePath_);
    if (save_) lblFileSpec->clear();
}

// The folders from the root down to the current one, then the current one's subfolders, each
// indented one step deeper; activating an entry opens it.
void FileBrowser::RefreshDirList()
{
    Dir1->clear();
    auto add = [this](const QString& label, const QString& path, int depth) {
        // Constructing the item with Dir1 as parent appends it to the list, which then owns it.
        auto* item = new QListWidgetItem(QString(2 * depth, QLatin1Char(' ')) + label, Dir1);
        item->setData(Qt::UserRole, path);
        return item;
    };
    // Collected upwards and prepended, so the root ends up first. For "/home/a" the chain is "/",
    // "/home", "/home/a" at depths 0, 1 and 2; its subfolders then get depth 3, which is six
    // spaces.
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
    // The folder of the program's own print module is no folder of the user's: it is not listed.
    const QFileInfo modules(QFileInfo(PrintModulePath()).absolutePath());
    // The folders are compared as QFileInfo, not as text, so another spelling of the same location
    // still matches. Qt's own sorting is off because SortedAsFileManager decides the order.
    for (const QString& sub :
         SortedAsFileManager(current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)))
        if (QFileInfo(current.filePath(sub)) != modules) add(sub, current.filePath(sub), depth);
}

void FileBrowser::RefreshFileList()
{
    File1->clear();
    // Only files matching the single pattern_ are listed; folders appear in Dir1 alone.
    File1->addItems(
        SortedAsFileManager(QDir(filePath_).entryList({pattern_}, QDir::Files, QDir::Unsorted)));
}

void FileBrowser::File1_Click(const QString& name)
{
    const QString path = Q(AddPathSeparator(U(lblPath->text()))) + name;
    txtFileName->setText(name);
    txtFileName->setSelection(0, name.size());
    // The file may have gone since the list was filled. The name stays in the box in either case,
    // and the focus is set last so that it ends there after ShowFileMissing too.
    const QFileInfo info(path);
    if (info.exists()) lblFileSpec->setText(FileDetailsText(info.lastModified(), info.size()));
    else ShowFileMissing(U(path));
    txtFileName->setFocus();
}

void FileBrowser::lstPattern_Click(const QString& pattern)
{
    // Stored before the refresh, which reads it, and kept so that later folder changes filter by
    // the same pattern.
    pattern_ = pattern;
    RefreshFileList();
    txtFileName->clear();
    txtFileName->setFocus();
}
