/*
 * Reads a figure file into the current figure and writes the current figure out. ReadFigureFile
 * fetches the bytes and hands them to ReadFigureBytes, which parses into local variables and
 * touches the shared figure only once everything has parsed. In the other direction
 * FigureFileLines makes the text, FigureFileBytes checks and encodes it, and WriteFigureFile
 * stores it. The public read and write functions report a failure themselves before they return
 * false, so a caller need not add a message.
 */
#include "model/figure_file.h"

#include "model/figure.h"
#include "model/file_access.h"
#include "number/number_text.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include <cmath>

namespace {

// The last read left vertex pairs beyond the 45th out.
bool& LeftOut()
{
    static bool leftOut = false;
    return leftOut;
}

bool ParseCoordinateLine(std::string_view bytes, Zahyo& v)
{
    std::u16string line;
    if (!DecodeLine(bytes, line)) return false;
    const std::size_t c1 = line.find(u',');
    if (c1 == std::u16string::npos) return false;
    const std::size_t c2 = line.find(u',', c1 + 1);
    // Exactly two commas are allowed: "1,2" and "1,2,3,4" both fail.
    if (c2 == std::u16string::npos || line.find(u',', c2 + 1) != std::u16string::npos) return false;
    const std::u16string_view all(line);
    return ParseCoordinate(all.substr(0, c1), v.x) &&
           ParseCoordinate(all.substr(c1 + 1, c2 - c1 - 1), v.y) &&
           ParseCoordinate(all.substr(c2 + 1), v.z);
}

// Only the lines that are used are decoded: label lines and pairs beyond the last vertex are
// free bytes.
// moreVertices: at least one more pair of lines follows the 45th pair.
bool ParseFigure(const std::vector<std::string_view>& lines, std::u16string& wire,
                 std::array<Zahyo, MAXCHOUTEN>& table, int& count, bool& moreVertices)
{
    if (lines.empty() || !DecodeLine(lines[0], wire)) return false;
    std::size_t next = 1;
    count = 0;
    while (next < lines.size() && count < MAXCHOUTEN) {
        ++next; // the label line
        // A label without its coordinate line fails the whole read, while a file of just the wire
        // line is a valid figure of no vertices.
        if (next >= lines.size()) return false;
        if (!ParseCoordinateLine(lines[next++], table[count])) return false;
        ++count;
    }
    // next is 91 after 45 pairs, so 93 lines give true and 92 give false; with fewer pairs the
    // loop has used up the lines and the difference is 0.
    moreVertices = lines.size() - next >= 2;
    return true;
}

void ShowDamagedFigureFile(const std::u16string& path)
{
    ShowMessage(path + u"のデータ構造が異常です。", u"確認", MsgButtons::OK, MsgIcon::Stop);
}

bool FigureIsFinite()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        const Zahyo& v = gChouten[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
}

} // namespace

std::u16string DamagedNumberMessage(const std::u16string& action)
{
    return u"座標が大きすぎるか数値ではないため、" + action + u"できません。";
}

bool VerticesLeftOut() { return LeftOut(); }

void ShowVerticesLeftOut()
{
    // A later SAVE writes only what was read: the learner hears of the loss once, here.
    if (LeftOut())
        ShowMessage(u"頂点が 45 個を超えているため、46 個目からは読み込みませんでした。");
}

bool ReadFigureFile(const std::u16string& path)
{
    if (CheckFileAccess(path) != 1) {
        ShowFileMissing(path);
        return false;
    }
    std::string data;
    if (!ReadFileBytes(path, data).ok()) {
        ShowDamagedFigureFile(path);
        return false;
    }
    return ReadFigureBytes(path, data);
}

bool ReadFigureBytes(const std::u16string& path, std::string_view data)
{
    if (data.size() > kMaxTextFileBytes) {
        ShowDamagedFigureFile(path);
        return false;
    }
    std::u16string wire;
    std::array<Zahyo, MAXCHOUTEN> table = gChouten;
    int count = 0;
    bool moreVertices = false;
    if (!ParseFigure(SplitRawLines(data), wire, table, count, moreVertices)) {
        ShowDamagedFigureFile(path);
        return false;
    }
    for (int i = 0; i < count; ++i) gChouten[i] = table[i];
    gWire = wire;
    gChoutenCount = static_cast<int16_t>(count);
    // Needs vertices, wire and count in place, since it copies all three; RevertFigure then
    // returns to the figure as read.
    CommitFigure();
    // Set only along with the figure, so after a failed read the flag still tells of the last
    // successful one.
    LeftOut() = moreVertices;
    return true;
}

// A triangle gives 7 lines: the wire, then a letter and an x,y,z line for each vertex, the pairs
// ParseFigure expects.
std::vector<std::u16string> FigureFileLines()
{
    std::vector<std::u16string> lines;
    lines.push_back(gWire);
    for (int k = 0; k < gChoutenCount && k < MAXCHOUTEN; ++k) {
        const Zahyo& v = gChouten[k];
        lines.emplace_back(1, VertexLetter(k));
        lines.push_back(NumberText(v.x) + u',' + NumberText(v.y) + u',' + NumberText(v.z));
    }
    return lines;
}

void ShowWriteError(const FileError& e)
{
    ShowMessage(NumberText(e.number) + u"書き込みエラーです");
}

bool FigureFileBytes(std::string& data)
{
    if (!FigureIsFinite()) {
        // Such a figure could not be read back: nothing is written, an old file stays as it was.
        ShowMessage(DamagedNumberMessage(u"保存"));
        return false;
    }
    if (!EncodeTextLines(FigureFileLines(), data)) {
        ShowWriteError(MakeFileError(FileErrorKind::BadData));
        return false;
    }
    return true;
}

bool WriteFigureFile(const std::u16string& path)
{
    std::string data;
    // Encoding is finished before WriteFileBytes is called, so a figure that cannot be encoded
    // leaves an old file untouched.
    if (!FigureFileBytes(data)) return false;
    const FileError e = WriteFileBytes(path, data, true);
    if (!e.ok()) {
        ShowWriteError(e);
        return false;
    }
    return true;
}
