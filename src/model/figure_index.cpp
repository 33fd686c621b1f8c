#include "model/figure_index.h"

#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

std::array<QString, MAXZUKEI> gZukeiFile;

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Trims half-width blanks and tabs only: a full-width blank belongs to a Japanese title.
QString TrimBlanks(const QString& s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

// Reads one field starting at pos; pos ends after the field's comma (or at the end).
QString ReadField(const QString& s, qsizetype& pos)
{
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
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
    field = TrimBlanks(s.mid(pos, end - pos));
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
    QByteArray data;
    const FileError e = ReadFileBytes(path, data);
    if (!e.ok() || !ReadFigureIndexBytes(data, addTitle)) ShowFileMissing(path);
}

bool ReadFigureIndexBytes(const QByteArray& data,
                          const std::function<void(const QString& title)>& addTitle)
{
    int i = 0;
    LineDecoder decoder;
    // Records beyond the twentieth are not decoded, so their bytes do not matter.
    for (const QByteArrayView bytes : SplitRawLines(data)) {
        if (i >= MAXZUKEI) break;
        QString line;
        if (!decoder.Decode(bytes, line)) return false;
        if (TrimBlanks(line).isEmpty()) continue;
        QString title, base;
        SplitIndexRecord(line, title, base);
        addTitle(title);
        gZukeiFile[i] = base;
        ++i;
    }
    return true;
}

bool LoadSelectedFigure(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= MAXZUKEI) {
        ShowFileMissing(QString());
        return false;
    }
    return ReadFigureFile(ProgramFilePath(gZukeiFile[selectedIndex] + QStringLiteral(".dat")));
}
