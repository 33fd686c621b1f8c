/*
 * Sends the coordinate area's display list to the clipboard or to a picture file. Exporting asks
 * for a path, settles whether an old file may be replaced, and leaves the writing to WritePicture,
 * which can also be called alone and then replaces without asking. The picture is encoded in
 * memory first, so the file is touched only once there are bytes to write. The folder chosen is
 * kept in the preferences for the next export.
 */
#include "ui/main/picture_output.h"

#include "desktop_platform/qt_message.h"
#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "menu/picture_files.h"
#include "number/number_text.h"
#include "platform/text_file.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"
#include "widgets/picture_export.h"
#include "widgets/twips.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kFolderKey = QStringLiteral("export/folder");

QString PictureTitle() { return QStringLiteral("Tessaro"); }

// Qt's file dialog, handing the keys back to the main window as it closes.
using ExportDialog = HandsKeysBack<QFileDialog>;

// "PNG 画像 (*.png)".
QString FilterOf(const PictureFileType& type)
{
    return QString::fromUtf8(type.caption) + QStringLiteral(" (*.") +
           QString::fromLatin1(type.suffix) + u')';
}

} // namespace

void CopyPicture()
{
    PictureArea* cood = CoodArea();
    if (!cood) return;
    QGuiApplication::clipboard()->setMimeData(
        PictureMimeData(cood->List(), cood->Zoom(), FormulaPanelText()));
}

bool WritePicture(const QString& path)
{
    PictureArea* cood = CoodArea();
    if (!cood) return false;
    const QByteArray bytes =
        PictureBytes(cood->List(), PictureFormatFor(path), cood->Zoom(), PictureTitle());
    // An encoding that yields no bytes is turned into a device error without opening the file, so
    // both kinds of failure share the message below.
    const FileError e = bytes.isEmpty() ? MakeFileError(FileErrorKind::DeviceIO)
                                        : WriteFileBytes(U(path), V8(bytes), false);
    if (!e.ok()) {
        ShowMessage(path + QStringLiteral("\n図を保存できません。") + Q(NumberText(e.number)) +
                        QStringLiteral("書き込みエラーです"),
                    QString(), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool ExportPicture(QWidget* parent)
{
    QSettings settings;
    QString folder = settings.value(kFolderKey).toString();
    // The remembered folder may have been deleted or renamed since; the user's pictures folder
    // then takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    ExportDialog dialog(parent, QString::fromUtf8(kExportTitle), folder);
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog speaks Japanese through the program's translation and goes through the
    // program's modal seam; the question before replacing is the program's own message box.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    const std::vector<PictureFileType>& types = PictureFileTypes();
    QStringList filters;
    for (const PictureFileType& t : types) filters << FilterOf(t);
    dialog.setNameFilters(filters);
    // Completes a name typed without a suffix. The list of types must not be empty, since its
    // first entry is used here and for the suggested name.
    dialog.setDefaultSuffix(QString::fromLatin1(types.front().suffix));
    // Keeps the default suffix in step with the chosen filter, so that a bare name typed after
    // switching to another type gets that type's suffix. The filters were added in the order of
    // types, so one index serves both lists; indexOf gives -1 for an unknown filter, which changes
    // nothing.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters, &types](const QString& f) {
                         const auto i = filters.indexOf(f);
                         if (i >= 0) dialog.setDefaultSuffix(QString::fromLatin1(types[i].suffix));
                     });
    dialog.selectFile(QString::fromUtf8(kExportBaseName) + u'.' +
                      QString::fromLatin1(types.front().suffix));
    // Only the font of Qt's dialog follows the zoom; it grows with it as the program's windows do, within the screen.
    if (TwipsZoom() != 100) {
        // At a zoom of 150 a size hint of 600 by 400 becomes 900 by 600; the limit is nine tenths
        // of the screen's free area in each direction.
        QSize size = dialog.sizeHint() * TwipsZoom() / 100;
        if (const QScreen* screen = dialog.screen())
            size = size.boundedTo(screen->availableSize() * 9 / 10);
        dialog.resize(size);
    }
    ShowModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString path = dialog.selectedFiles().constFirst();
    // Stored before the question about replacing, so the folder is remembered even when the user
    // then answers No.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());

    if (QFileInfo::exists(path) &&
        ShowMessage(path + QStringLiteral("\n同名のファイルがあります。\n上書きしてもいいですか"),
                    QStringLiteral("確認"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return false;
    return WritePicture(path);
}
