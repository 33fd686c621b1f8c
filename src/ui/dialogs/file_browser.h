#pragma once

#include "widgets/choice_list.h"

#include <QObject>
#include <QString>

class ClickableImage;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

struct WindowLayout;

// Drive, directory and file lists with the path, file-information, pattern and name boxes that
// the load and save dialogs share, with their rules. The dialog's layout gives their names,
// captions, places and colours, and the keys of its list of files.
class FileBrowser : public QObject {
public:
    FileBrowser(QDialog* dialog, const WindowLayout& layout, bool saveDialog);

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    ChoiceList* File1 = nullptr;
    QLabel* lblPath = nullptr;
    QLabel* lblFileSpec = nullptr;
    ChoiceList* lstPattern = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    ClickableImage* Image2 = nullptr; // acts as ＯＫ
    ClickableImage* Image1 = nullptr; // acts as キャンセル

    // The file list's folder.
    QString FileListPath() const { return filePath_; }
    // Opening: the start folder (DialogStartFolder), pattern "*.usd".
    void Open();
    // A drive was chosen: its root becomes the folder. For a drive that cannot be read, a
    // message offers to retry (or names the read error), then the last readable drive returns.
    void Drive1_Change(const QString& drive);
    // Shows path in the directory list, the file list and lblPath (the save dialog also
    // empties the file information).
    void SetDirectory(const QString& path);
    // A file was clicked: its name goes into txtFileName, selected, and its date, time and
    // size into lblFileSpec; a file gone meanwhile is reported.
    void File1_Click(const QString& name);
    // A pattern was clicked: the file list shows the files it matches, txtFileName is emptied
    // and takes the focus.
    void lstPattern_Click(const QString& pattern);

    // Run on ＯＫ (button, picture, double-click) and キャンセル (button, picture).
    std::function<void()> onOK;
    std::function<void()> onCancel;

private:
    void RefreshDirList();
    void RefreshFileList();
    void ShowDrive(const QString& drive);
    QString& LastDrive();

    QDialog* dialog_;
    bool save_;
    QString dirPath_;
    QString filePath_;
    QString pattern_ = QStringLiteral("*.usd");
    QString shownDrive_;
    bool changingDrive_ = false;
};

// The mounted file-system roots, the first one "/".
QStringList DriveList();
