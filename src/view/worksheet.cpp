/*
 * Builds the wording of the worksheet, with no layout or painting: vertex rows from two figures
 * side by side, a title from a path, and the line for omitted rows.
 */
#include "view/worksheet.h"

#include "number/number_text.h"
#include "text/string_ops.h"

#include <algorithm>

namespace {
std::u16string Coordinates(const Zahyo& v) { return SchoolXYZ(v.x, v.y, v.z); }
} // namespace

Worksheet MakeWorksheet(std::u16string title, std::vector<std::u16string> rows,
                        const Figure& asRead, const Figure& now)
{
    Worksheet w;
    w.title = std::move(title);
    w.rows = std::move(rows);
    const int readCount = std::clamp<int>(asRead.count, 0, MAXCHOUTEN);
    const int nowCount = std::clamp<int>(now.count, 0, MAXCHOUTEN);
    // The longer figure sets the number of rows: 3 vertices read and 5 now give five, the last two
    // with asRead empty.
    for (int i = 0; i < std::max(readCount, nowCount); ++i) {
        Worksheet::Vertex v;
        v.letter = std::u16string(1, VertexLetter(i));
        if (i < readCount) v.asRead = Coordinates(asRead.vertices[i]);
        if (i < nowCount) v.now = Coordinates(now.vertices[i]);
        w.vertices.push_back(std::move(v));
    }
    return w;
}

std::u16string FigureFileTitle(std::u16string_view path)
{
    const std::size_t slash = path.rfind(u'/');
    std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    // The dot is sought after the folders are cut off, so one in a folder's name does not count. A
    // name such as ".usd" gives an empty title.
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos) name = name.substr(0, dot);
    return std::u16string(name);
}

std::u16string WorksheetRowsLeftOut(int count)
{
    return u"…（前の " + DecimalText(count) + u" 行は省略）";
}
