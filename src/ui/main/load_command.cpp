/*
 * Names a history entry after a figure file, then reads the file.
 */
#include "ui/main/load_command.h"

#include "ui/main/main_commands.h"

#include <algorithm>

bool LoadCommand::Run(const QString& path)
{
    // Without a separator both searches give -1, so mid(0) keeps the whole path.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    setText(QStringLiteral("読み込み ") + path.mid(slash + 1));
    return LoadFigureCommand(path);
}
