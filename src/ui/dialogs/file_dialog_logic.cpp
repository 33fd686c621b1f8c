#include "ui/dialogs/file_dialog_logic.h"

#include "desktop_platform/qt_message.h"
#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/program_folder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QString WithFigureExtension(const QString& name)
{
    // A dot in a folder part ("../escaped") says nothing about the file's extension.
    const qsizetype fileStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    return name.indexOf(QLatin1Char('.'), fileStart) >= 0 ? name : name + QStringLiteral(".usd");
}

QString LoadPathFor(const QString& folder, const QString& name)
{
    if (name.isEmpty()) return QString();
    return Q(AddPathSeparator(U(folder))) + WithFigureExtension(name);
}

int16_t SaveFigure(const QString& folder, const QString& name)
{
    if (name.isEmpty()) return 0;
    const QString path = Q(AddPathSeparator(U(folder))) + WithFigureExtension(name);
    switch (CheckFileAccess(U(path))) {
    case 1:
        switch (ShowMessage(
            path + QStringLiteral("\n同名のファイルがあります。\n上書きしてもいいですか"),
            QStringLiteral("確認"), MsgButtons::YesNoCancel, MsgIcon::None)) {
        case MsgAnswer::Yes: break;
        case MsgAnswer::No: return 2;
        default: return 0;
        }
        break;
    case 0: break;
    default: ShowMessage(QStringLiteral("書き込みエラーです")); return 0;
    }
    return WriteFigureFile(U(path)) ? 1 : 0;
}

QString FileSpecText(const QDateTime& modified, qint64 size)
{
    return modified.toString(QStringLiteral("yy/MM/dd hh:mm:ss")) + QStringLiteral("  ") +
           QString::number(size) + QStringLiteral("ﾊﾞｲﾄ");
}

QStringList SortedAsFileManager(QStringList names)
{
    // Japanese, whatever the system's locale: the C locale's collator ignores the numeric mode.
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}
