#include "model/figure_index.h"

#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

std::array<QString, MAXZUKEI> gZukeiFile;

namespace {

// Reads one field starting at pos; pos ends after the field's comma (or at the end).
QString ReadField(const QString& s, qsizetype& pos)
{
    while (pos < s.size() && (s[pos] == QLatin1Char(' ') || s[pos] == QLatin1Char('\t'))) ++pos;
    QString field;
    if (pos < s.size() && s[pos] == QLatin1Char('"')) {
        ++pos;
        const qsizetype close = s.indexOf(QLatin1Char('"'), pos);
        const qsizetype end = close < 0 ? s.size() : close;
        field = s.mid(pos, end - pos);
        pos = close < 0 ? s.size() : close + 1;
        const qsizetype comma = s.indexOf(QLatin1Char(','), pos);
        pos = comma < 0 ? s.size() : comma + 1;
        return field;
    }
    const qsizetype comma = s.indexOf(QLatin1Char(','), pos);
    const qsizetype end = comma < 0 ? s.size() : comma;
    field = s.mid(pos, end - pos).trimmed();
    pos = comma < 0 ? s.size() : comma + 1;
    return field;
}

} // namespace

void SplitIndexRecord(const QString& record, QString& title, QString& baseName)
{
    qsizetype pos = 0;
    title = ReadField(record, pos);
    baseName = ReadField(record, pos);
}

void LoadFigureIndex(const std::function<void(const QString& title)>& addTitle)
{
    const QString path = ProgramFilePath(QStringLiteral("index.dat"));
    QStringList lines;
    const FileError e = ReadTextLines(path, lines);
    int i = 0;
    for (const QString& line : lines) {
        if (i >= MAXZUKEI) break;
        if (line.trimmed().isEmpty()) continue;
        QString title, base;
        SplitIndexRecord(line, title, base);
        addTitle(title);
        gZukeiFile[i] = base;
        ++i;
    }
    if (!e.ok()) ShowFileMissing(path);
}

bool LoadSelectedFigure(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= MAXZUKEI) {
        ShowFileMissing(QString());
        return false;
    }
    return ReadFigureFile(ProgramFilePath(gZukeiFile[selectedIndex] + QStringLiteral(".dat")));
}
