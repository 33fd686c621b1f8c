#pragma once

#include "model/figure.h"

#include <string>
#include <string_view>
#include <vector>

// What the printed worksheet says: the figure's title, the history rows since the figure was last
// read, and each vertex as read and as it stands now, as a pupil writes numbers (SchoolXYZ).
struct Worksheet {
    struct Vertex {
        std::u16string letter, asRead, now;
        bool operator==(const Vertex&) const = default;
    };
    std::u16string title;
    std::vector<std::u16string> rows;
    std::vector<Vertex> vertices;
    bool operator==(const Worksheet&) const = default;
};

// The worksheet of a figure as it was read and as it stands now: a row for every vertex either
// has, its coordinates empty where that one has no such vertex.
Worksheet MakeWorksheet(std::u16string title, std::vector<std::u16string> rows,
                        const Figure& asRead, const Figure& now);

// The worksheet's headings: the history's column, the vertex table's three columns.
inline constexpr std::u16string_view kWorksheetRowsHeading = u"読み込んでからの操作";
inline constexpr std::u16string_view kWorksheetVertexHeading = u"頂点";
inline constexpr std::u16string_view kWorksheetAsReadHeading = u"読み込んだとき";
inline constexpr std::u16string_view kWorksheetNowHeading = u"いま";
// The history's one line when it has no rows.
inline constexpr std::u16string_view kWorksheetNoRows = u"（なし）";
// The line that stands for the oldest count rows, left out for want of room.
std::u16string WorksheetRowsLeftOut(int count);

// The worksheet's title of a figure read from a file: its base name without the last extension,
// "家" for ".../図形/家.usd", "家.v2" for "家.v2.usd".
std::u16string FigureFileTitle(std::u16string_view path);
