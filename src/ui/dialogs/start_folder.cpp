/*
 * Picks the folder by asking a probe, which can be replaced, and falls back to the program folder.
 */
#include "ui/dialogs/start_folder.h"

#include "desktop_platform/qt_text.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

FolderWritableProbe& Probe()
{
    // Returned by reference, so that SetFolderWritableProbe can assign to it.
    static FolderWritableProbe probe;
    return probe;
}

// The system's own answer for this user (root included), not the permission bits alone.
bool IsWritableFolder(const QString& folder) { return QFileInfo(folder).isWritable(); }

} // namespace

QString DialogStartFolder()
{
    // An empty std::function tests false, which selects the real check.
    return DialogStartFolderFor(Q(ProgramFolder()),
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                Probe() ? Probe() : FolderWritableProbe(IsWritableFolder));
}

QString DialogStartFolderFor(const QString& programFolder, const QString& documentsFolder,
                             const FolderWritableProbe& writable)
{
    // Without a documents folder there is nothing to put the figure folder in.
    if (writable(programFolder) || documentsFolder.isEmpty()) return programFolder;
    const QString figures = Q(AddPathSeparator(U(documentsFolder))) + QStringLiteral("Tessaro");
    // mkpath also succeeds when the folder is already there, so later calls return the same path.
    if (!QDir().mkpath(figures) || !QFileInfo(figures).isDir()) return programFolder;
    return figures;
}

void SetFolderWritableProbe(FolderWritableProbe probe) { Probe() = std::move(probe); }
