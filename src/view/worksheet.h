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

// The worksheet's title of a figure read from a file: its base name without the last extension,
// "家" for ".../図形/家.usd", "家.v2" for "家.v2.usd".
std::u16string FigureFileTitle(std::u16string_view path);
