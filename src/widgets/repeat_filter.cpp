/*
 * Packs a line's or pixel's kind, style and shifted coordinates into one number and looks it up in
 * a set, which is emptied when the colour changes, another kind arrives or the table is full.
 */
#include "widgets/repeat_filter.h"

namespace {

// Line ends and pixels lie within one pixel of the area, so 15 bits hold each coordinate.
constexpr int kBits = 15;
constexpr int kOffset = 2;

bool Fits(int v) { return v + kOffset >= 0 && v + kOffset < (1 << kBits); }

} // namespace

void RepeatFilter::Forget() { noted_.clear(); }

bool RepeatFilter::Repeats(const DrawPrimitive& prim)
{
    const bool line = prim.kind == DrawPrimitive::Kind::Line;
    const PixelPoint b = line ? prim.b : PixelPoint{};
    const bool plain = line || prim.kind == DrawPrimitive::Kind::Point;
    if (!plain || !Fits(prim.a.x) || !Fits(prim.a.y) || !Fits(b.x) || !Fits(b.y)) {
        Forget();
        return false;
    }
    if (prim.colour != colour_ || noted_.size() >= kMaxNoted) {
        Forget();
        colour_ = prim.colour;
    }
    // A pixel leads with 0 and a line with 1 to 8, so the two never match; 4 bits for 8 plus four
    // times 15 just fill the 64.
    std::uint64_t key = line ? 1 + (static_cast<unsigned>(prim.lineStyle) & 7u) : 0;
    for (const int v : {prim.a.x, prim.a.y, b.x, b.y})
        key = (key << kBits) | static_cast<std::uint64_t>(v + kOffset);
    return !noted_.insert(key).second;
}
