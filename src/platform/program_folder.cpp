#include "platform/program_folder.h"

#include <QCoreApplication>

namespace {
QString& OverrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!OverrideFolder().isEmpty()) return OverrideFolder();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { OverrideFolder() = folder; }

QString AddPathSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ProgramFilePath(const QString& name) { return AddPathSeparator(ProgramFolder()) + name; }
