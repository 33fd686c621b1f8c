/*
 * Splits printed text into lines and wraps a long line at its blanks. Both work on text alone;
 * widths come from the caller's measure.
 */
#include "view/panel_text.h"

std::vector<std::u16string> PanelLinesOf(std::u16string_view printed)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = printed.find(u"\r\n", start);
        const std::u16string_view part =
            printed.substr(start, end == std::u16string_view::npos ? end : end - start);
        if (!part.empty()) lines.emplace_back(part);
        if (end == std::u16string_view::npos) return lines;
        start = end + 2;
    }
}

std::vector<std::size_t> BreakPoints(std::u16string_view text)
{
    std::vector<std::size_t> points;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A closing bracket with none open is ignored, so depth stays at 0 or above and later
        // blanks can still break.
        if (c == u'(') ++depth;
        else if (c == u')' && depth > 0) --depth;
        else if (c == u' ' && depth == 0 && i > 0 && text[i - 1] != u' ') points.push_back(i);
    }
    return points;
}

std::vector<std::u16string> WrapToWidth(std::u16string text, double width,
                                        const MeasureText& measure)
{
    std::vector<std::u16string> lines;
    while (measure(text) > width) {
        const std::vector<std::size_t> points = BreakPoints(text);
        // With no break point left, the remainder goes out whole, though wider than width; without
        // this exit the loop could not end.
        if (points.empty()) break;
        std::size_t cut = points.front();
        for (const std::size_t p : points)
            if (measure(std::u16string_view(text).substr(0, p)) <= width) cut = p;
        lines.push_back(text.substr(0, cut));
        // Only one blank is dropped: "ab  cd" cut at 2 leaves " cd", and its leading blank is no
        // break point.
        text = text.substr(cut + 1);
    }
    lines.push_back(std::move(text));
    return lines;
}
