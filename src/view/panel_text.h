#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The formula panel's rules over its text; the front end measures the text in its own font.

// The lines a printed text adds to the panel: its parts between CR LF, empty parts left out.
std::vector<std::u16string> PanelLinesOf(std::u16string_view printed);

// Where a report line may break: the first of a run of blanks outside brackets, not at the
// very start.
std::vector<std::size_t> BreakPoints(std::u16string_view text);

// The width of a text in the panel's font, in pixels at 100 %.
using MeasureText = std::function<double(std::u16string_view)>;

// Greedy: each panel line takes the longest part up to a break point that fits width, the blank
// dropped; a part without a fitting break point goes out whole up to its first one.
std::vector<std::u16string> WrapToWidth(std::u16string text, double width,
                                        const MeasureText& measure);
