/*
 * Finds the print module beside the program, loads it on demand and hands its entry function the
 * callbacks for painting and showing the dialog.
 */
#include "ui/main/print_preview_loader.h"

#include "desktop_platform/qt_message.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QLibrary>

QString PrintModulePath()
{
    return Q(AddPathSeparator(U(QCoreApplication::applicationDirPath()))) +
           QLatin1String(kPrintModuleFile);
}

bool OpenPrintPreview(const QString& modulePath, QWidget* parent, const PaintPage& paint,
                      const ShowDialog& show, const BeforeHiding& beforeHiding)
{
    // A loaded module stays loaded: the library is never unloaded while its dialog could live.
    QLibrary module(modulePath);
    // resolve loads the library if needed and gives null both when the file cannot be loaded and
    // when it lacks the entry.
    auto entry = reinterpret_cast<PrintPreviewEntry>(module.resolve(kPrintPreviewEntry));
    if (!entry) {
        ShowMessage(
            QStringLiteral("印刷の部品 %1 を読み込めないため、印刷できません。").arg(modulePath),
            QString(), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    entry(parent, paint, show, beforeHiding);
    return true;
}
