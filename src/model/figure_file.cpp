#include "model/figure_file.h"

#include "model/figure.h"
#include "model/file_access.h"
#include "number/number_text.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include <cmath>

namespace {

DisplayModeSelector& Selector()
{
    static DisplayModeSelector selector;
    return selector;
}

bool ParseCoordinateLine(LineDecoder& decoder, QByteArrayView bytes, Zahyo& v)
{
    QString line;
    if (!decoder.Decode(bytes, line)) return false;
    const QList<QStringView> fields = QStringView(line).split(u',');
    if (fields.size() != 3) return false;
    return ParseCoordinate(fields[0], v.x) && ParseCoordinate(fields[1], v.y) &&
           ParseCoordinate(fields[2], v.z);
}

// Only the lines that are used are decoded: label lines and pairs beyond the last vertex are
// free bytes.
// moreVertices: at least one more pair of lines follows the 45th pair.
bool ParseFigure(const QList<QByteArrayView>& lines, QString& wire,
                 std::array<Zahyo, MAXCHOUTEN>& table, int& count, bool& moreVertices)
{
    LineDecoder decoder;
    if (lines.isEmpty() || !decoder.Decode(lines[0], wire)) return false;
    qsizetype next = 1;
    count = 0;
    while (next < lines.size() && count < MAXCHOUTEN) {
        ++next; // the label line
        if (next >= lines.size()) return false;
        if (!ParseCoordinateLine(decoder, lines[next++], table[count])) return false;
        ++count;
    }
    moreVertices = lines.size() - next >= 2;
    return true;
}

void ShowDamagedFigureFile(const QString& path)
{
    ShowMessage(path + QStringLiteral("のデータ構造が異常です。"), QStringLiteral("確認"),
                MsgButtons::OK, MsgIcon::Stop);
}

bool FigureIsFinite()
{
    for (int i = 0; i < gChoutenCount; ++i) {
        const Zahyo& v = gChouten[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
}

} // namespace

QString DamagedNumberMessage(const QString& action)
{
    return QStringLiteral("座標が大きすぎるか数値ではないため、") + action +
           QStringLiteral("できません。");
}

void SetDisplayModeSelector(DisplayModeSelector selector) { Selector() = std::move(selector); }

bool ReadFigureFile(const QString& path)
{
    if (CheckFileAccess(path) != 1) {
        ShowFileMissing(path);
        return false;
    }
    QByteArray data;
    if (!ReadFileBytes(path, data).ok()) {
        ShowDamagedFigureFile(path);
        return false;
    }
    return ReadFigureBytes(path, data);
}

bool ReadFigureBytes(const QString& path, const QByteArray& data)
{
    QString wire;
    std::array<Zahyo, MAXCHOUTEN> table = gChouten;
    int count = 0;
    bool moreVertices = false;
    if (!ParseFigure(SplitRawLines(data), wire, table, count, moreVertices)) {
        ShowDamagedFigureFile(path);
        return false;
    }
    bool flat = true;
    for (int i = 0; i < count; ++i) {
        gChouten[i] = table[i];
        if (table[i].z != 0.0f) flat = false;
    }
    gWire = wire;
    gChoutenCount = static_cast<int16_t>(count);
    CommitFigure();
    if (Selector()) Selector()(flat ? 2 : 3);
    // A later SAVE writes only what was read: the learner hears of the loss once, here.
    if (moreVertices)
        ShowMessage(
            QStringLiteral("頂点が 45 個を超えているため、46 個目からは読み込みませんでした。"));
    return true;
}

QStringList FigureFileLines()
{
    QStringList lines;
    lines.reserve(1 + 2 * gChoutenCount);
    lines.append(gWire);
    for (int k = 0; k < gChoutenCount && k < MAXCHOUTEN; ++k) {
        const Zahyo& v = gChouten[k];
        lines.append(QString(VertexLetter(k)));
        lines.append(NumberText(v.x) + QLatin1Char(',') + NumberText(v.y) + QLatin1Char(',') +
                     NumberText(v.z));
    }
    return lines;
}

bool WriteFigureFile(const QString& path)
{
    if (!FigureIsFinite()) {
        // Such a figure could not be read back; the old file stays as it was.
        ShowMessage(DamagedNumberMessage(QStringLiteral("保存")));
        return false;
    }
    const FileError e = WriteTextLines(path, FigureFileLines());
    if (!e.ok()) {
        ShowMessage(NumberText(e.number) + QStringLiteral("書き込みエラーです"));
        return false;
    }
    return true;
}
