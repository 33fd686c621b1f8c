/*
 * Turns drawing calls in fractional pixels into integer primitives, dropping those that leave
 * nothing to draw. The calls share one drawing state and read it as it stands, so a setter must
 * come before the call it is to affect. Lines are cut before rounding, while points, discs and
 * texts are tested and passed on whole. Primitives reach the front end through Hand, after the
 * watch.
 */
#include "raster/surface.h"

#include "raster/segment_clip.h"

#include <cmath>

namespace {

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Halves go up, below zero too: 2.5 gives 3 and -2.5 gives -2. The cast is defined only for a
// finite value within int's range, so the drawing calls clip or test first.
int ToPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Styles outside the five known ones draw solid, as before they were stored.
LineStyle KnownStyle(int style)
{
    return style >= 1 && style <= 4 ? static_cast<LineStyle>(style) : LineStyle::Solid;
}

} // namespace

Surface::Surface(int width, int height, Rgb background, Rgb foreground, TextFont font)
    : width_(width),
      height_(height),
      back_(background),
      font_(font)
{
    state_.fore = foreground;
}

void Surface::Cls()
{
    state_.curX = 0;
    state_.curY = 0;
    if (watch_) watch_->Erased();
    Erase();
}

void Surface::Hand(const DrawPrimitive& prim)
{
    if (watch_) watch_->Drawn(prim);
    Draw(prim);
}

void Surface::SetPosition(double x, double y)
{
    state_.curX = x;
    state_.curY = y;
}

void Surface::Line(double x1, double y1, double x2, double y2, Rgb colour)
{
    // The position moves even when nothing is drawn, so a following LineTo starts from the
    // requested end, not the clipped one.
    state_.curX = x2;
    state_.curY = y2;
    // The box reaches one pixel past the picture on each side, so a rounded end may be -1 or
    // width_.
    const auto clipped = ClipSegment(
        {x1, y1, x2, y2}, {-1.0, -1.0, static_cast<double>(width_), static_cast<double>(height_)});
    if (!clipped) return;
    const Segment& s = clipped->inside;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Line;
    prim.colour = colour;
    prim.lineStyle = KnownStyle(state_.lineStyle);
    prim.a = {ToPixel(s.x1), ToPixel(s.y1)};
    prim.b = {ToPixel(s.x2), ToPixel(s.y2)};
    Hand(prim);
}

void Surface::LineTo(double x, double y, Rgb colour)
{
    Line(state_.curX, state_.curY, x, y, colour);
}

void Surface::PSet(double x, double y, Rgb colour)
{
    state_.curX = x;
    state_.curY = y;
    if (!Finite(x, y)) return;
    // Keeps huge values from the cast; the exact test follows rounding, as -0.4 still lands on
    // pixel 0 while -0.6 becomes -1 and is dropped.
    if (x < -1 || y < -1 || x > width_ || y > height_) return;
    const int px = ToPixel(x), py = ToPixel(y);
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Point;
    prim.colour = colour;
    prim.a = {px, py};
    Hand(prim);
}

// Unlike Line and PSet, this leaves the drawing position alone.
void Surface::Circle(double x, double y, double radius, Rgb colour)
{
    if (!Finite(x, y) || !std::isfinite(radius)) return;
    if (x < -kFarPixels || x > kFarPixels || y < -kFarPixels || y > kFarPixels ||
        std::fabs(radius) > kFarPixels)
        return;
    const int cx = ToPixel(x), cy = ToPixel(y);
    const int r = ToPixel(radius);
    // Drops a disc whose bounding square misses the picture: at width 100 and centre 105, radius 5
    // starts at pixel 100 and goes, radius 6 stays.
    if (cx + r < 0 || cy + r < 0 || cx - r >= width_ || cy - r >= height_) return;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Disc;
    prim.colour = colour;
    prim.filled = state_.fillSolid;
    // An open disc keeps the start fill, so that it equals the same disc drawn in another fill.
    if (prim.filled) prim.fill = state_.fill;
    prim.a = {cx, cy};
    prim.b = {r, 0};
    Hand(prim);
}

void Surface::Print(std::u16string_view text)
{
    std::size_t start = 0;
    // Runs once per line, so an empty line moves the position but hands on nothing. At (30, 10)
    // with line height 16, "A\r\nB" puts A there and B at (0, 26), ending at (0, 42).
    for (bool first = true;; first = false) {
        const std::size_t end = text.find(u"\r\n", start);
        const std::u16string_view part =
            text.substr(start, end == std::u16string_view::npos ? end : end - start);
        if (!first) {
            state_.curX = 0;
            state_.curY += LineHeight();
        }
        if (!part.empty() && Finite(state_.curX, state_.curY) &&
            std::fabs(state_.curX) < kFarPixels && std::fabs(state_.curY) < kFarPixels) {
            DrawPrimitive prim;
            prim.kind = DrawPrimitive::Kind::Text;
            prim.colour = state_.fore;
            prim.a = {ToPixel(state_.curX), ToPixel(state_.curY)};
            prim.text = std::u16string(part);
            prim.font = font_;
            Hand(prim);
        }
        if (end == std::u16string_view::npos) break;
        start = end + 2;
    }
    state_.curX = 0;
    state_.curY += LineHeight();
}

double Surface::TextWidthOf(std::u16string_view text) const
{
    return measure_ ? measure_(text) : 0.0;
}

PixelBox Surface::TextBoxAt(double x, double y, std::u16string_view text) const
{
    // Without a measure the width is 0, so the box overlaps nothing.
    return {ToPixel(x), ToPixel(y), static_cast<int>(std::ceil(TextWidthOf(text))), LineHeight()};
}
