#include "scene/vertex_names.h"

#include "model/figure.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The digits of a count from 3 on; none below.
std::u16string CountDigits(int images)
{
    if (images < 3) return {};
    const std::string digits = std::to_string(images);
    return std::u16string(digits.begin(), digits.end());
}

// The letter with its prime marks, written in the surface's font.
std::u16string Letter(int i, int images)
{
    std::u16string letter(1, VertexLetter(i));
    if (images == 1) letter += u"′";
    else if (images == 2) letter += u"″";
    return letter;
}

// The count's digits: two thirds of the letter's size, their top half a letter down.
int SmallSize(int pixelSize) { return std::max(1, (pixelSize * 2 + 1) / 3); }
int SmallDrop(int pixelSize) { return pixelSize / 2; }

} // namespace

std::u16string VertexName(int i, int images)
{
    std::u16string name = Letter(i, images);
    for (const char16_t d : CountDigits(images)) name += char16_t(u'₀' + (d - u'0'));
    return name;
}

PixelBox VertexNameBox(const Surface& a, double x, double y, int i, int images)
{
    PixelBox box = a.TextBoxAt(x, y, Letter(i, images));
    const std::u16string digits = CountDigits(images);
    if (digits.empty()) return box;
    const int size = a.Font().pixelSize;
    const double scale = size > 0 ? double(SmallSize(size)) / size : 1.0;
    box.w += static_cast<int>(std::ceil(a.TextWidthOf(digits) * scale));
    box.h = std::max(box.h, SmallDrop(size) + SmallSize(size));
    return box;
}

void PrintVertexName(Surface& a, double x, double y, int i, int images)
{
    const std::u16string letter = Letter(i, images);
    const std::u16string digits = CountDigits(images);
    const PixelBox box = a.TextBoxAt(x, y, letter);
    a.SetPosition(x, y);
    a.Print(letter);
    if (digits.empty()) return;
    const TextFont font = a.Font();
    a.SetPosition(box.x + box.w, box.y + SmallDrop(font.pixelSize));
    a.SetFont({font.face, SmallSize(font.pixelSize)});
    a.Print(digits);
    a.SetFont(font);
}

PixelBox FreeNamePlace(const PixelBox& box, const std::vector<PixelBox>& taken, int width,
                       int height)
{
    const auto free = [&taken](const PixelBox& b) {
        return std::none_of(taken.begin(), taken.end(),
                            [&b](const PixelBox& t) { return t.Overlaps(b); });
    };
    if (free(box)) return box;
    const int w = box.w, h = box.h;
    // Offsets of the box's corner from the vertex pixel; a few pixels clear of the vertex's disc
    // beside and centred.
    constexpr int kClear = 4;
    const int offsets[][2] = {{0, -h},
                              {-w, 0},
                              {-w, -h},
                              {kClear, -h / 2},
                              {-w - kClear, -h / 2},
                              {-w / 2, kClear},
                              {-w / 2, -h - kClear}};
    for (const auto& o : offsets) {
        const PixelBox b{box.x + o[0], box.y + o[1], w, h};
        if (b.x >= 0 && b.y >= 0 && b.x + w <= width && b.y + h <= height && free(b)) return b;
    }
    return box;
}
