#include "raster/rasterise.h"

#include "raster/pen_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Pattern = PenPattern;

const Pattern* PatternFor(LineStyle style) { return PenPatternFor(style); }

Rgb Opaque(Rgb c) { return c | 0xff000000u; }

// ---- 100 %: the steps of Qt's aliased cosmetic pen, in 26.6 and 16.16 fixed point ----

// The pen's pattern counted in 64ths of a pixel from one end of the stepped pixels, as the pen
// counts it: a line drawn from its other end runs through the reversed pattern.
class Dasher {
public:
    Dasher(const Pattern* pattern, bool reversed, int pixels) : pattern_(pattern)
    {
        if (!pattern_) return;
        const int n = pattern_->size;
        for (int i = 0; i < n; ++i) {
            length_ += pattern_->units[reversed ? n - 1 - i : i] * 64;
            ends_[i] = length_;
        }
        // The count starts half a pixel before the first pixel's centre.
        offset_ = (reversed ? length_ - pixels * 64 + 32 : 32) % length_;
        if (offset_ < 0) offset_ += length_;
        while (index_ < n - 1 && offset_ >= ends_[index_]) ++index_;
        // Reversed, the first element is the pattern's last, a gap.
        phase_ = reversed ? 0 : 1;
    }

    bool On() const { return !pattern_ || ((index_ + phase_) & 1) != 0; }

    void Step()
    {
        if (!pattern_) return;
        offset_ += 64;
        if (offset_ >= ends_[index_]) index_ = (index_ + 1) % pattern_->size;
        offset_ %= length_;
    }

private:
    const Pattern* pattern_;
    int ends_[6] = {};
    int length_ = 0;
    int offset_ = 0;
    int index_ = 0;
    int phase_ = 1;
};

// x / y in 16.16.
int FixedDiv(int x, int y)
{
    if (std::abs(x) > 0x7fff) return static_cast<int>(static_cast<long long>(x) * 65536 / y);
    return x * 65536 / y;
}

// Cuts the line to the box one pixel around the picture, in floating point before any fixed
// point, each end in turn: x first, then y. False when nothing is left.
bool CutRoughly(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax,
                double ymin, double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

// Steps one pixel at a time along the major axis from m1 to m2 (26.6), the minor coordinate
// following in 16.16; both ends get half a pixel more (square caps), so both end pixels are
// drawn. plot(major, minor) sets a pixel.
template <class Plot>
void Walk(int m1, int n1, int m2, int n2, const Pattern* pattern, Plot plot)
{
    const bool reversed = m1 > m2;
    if (reversed) {
        std::swap(m1, m2);
        std::swap(n1, n2);
    }
    const int inc = FixedDiv(n2 - n1, m2 - m1);
    int n = n1 * (1 << 10);
    m1 -= 32;
    n -= inc >> 1;
    m2 += 32;
    int m = (m1 + 32) >> 6;
    const int end = (m2 + 32) >> 6;
    if (m == end) return;
    n += (m * (1 << 6) + (inc > 0 ? 32 : 0) - m1) * inc >> 6;
    Dasher dash(pattern, reversed, end - m);
    do {
        if (dash.On()) plot(m, n >> 16);
        dash.Step();
        n += inc;
    } while (++m < end);
}

void CosmeticLine(Image& image, PixelPoint a, PixelPoint b, const Pattern* pattern, Rgb colour)
{
    if (a == b) {
        image.Set(a.x, a.y, colour);
        return;
    }
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    if (!CutRoughly(x1, y1, x2, y2, -1.0, image.width + 1.0, -1.0, image.height + 1.0)) return;
    const int fx1 = static_cast<int>(x1 * 64.), fy1 = static_cast<int>(y1 * 64.);
    const int fx2 = static_cast<int>(x2 * 64.), fy2 = static_cast<int>(y2 * 64.);
    const int dx = std::abs(fx2 - fx1), dy = std::abs(fy2 - fy1);
    if (dx < dy) {
        Walk(fy1, fx1, fy2, fx2, pattern, [&](int y, int x) { image.Set(x, y, colour); });
    } else if (dx > 0) {
        Walk(fx1, fy1, fx2, fy2, pattern, [&](int x, int y) { image.Set(x, y, colour); });
    }
}

struct Span {
    int x;
    int len;
    int y;
};

void FillSpans(Image& image, const Span* spans, int n, Rgb colour)
{
    for (int i = 0; i < n; ++i)
        if (spans[i].len > 0)
            image.SetRow(spans[i].y, spans[i].x, spans[i].x + spans[i].len, colour);
}

struct EllipseBox {
    int x;
    int y;
    int w;
    int h;
};

// The rows of one step of the midpoint rule, mirrored into the four quarters: (x, y) is relative
// to the box's middle; the fill runs between the outline's pixels and goes first.
void EllipseRows(Image& image, const EllipseBox& r, int x, int y, int length, Rgb pen,
                 const Rgb* fill)
{
    if (length == 0) return;
    const int midx = r.x + (r.w + 1) / 2;
    const int midy = r.y + (r.h + 1) / 2;
    x += midx;
    y = midy - y;
    Span outline[4];
    outline[0].x = midx + (midx - x) - (length - 1) - (r.w & 1);
    outline[0].len = std::min(length, x - outline[0].x);
    outline[0].y = y;
    outline[1] = {x, length, y};
    outline[2] = {outline[0].x, outline[0].len, midy + (midy - y) - (r.h & 1)};
    outline[3] = {x, length, outline[2].y};
    if (fill && outline[0].x + outline[0].len < outline[1].x) {
        Span inner[2];
        inner[0].x = outline[0].x + outline[0].len - 1;
        inner[0].len = std::max(0, outline[1].x - inner[0].x);
        inner[0].y = outline[1].y;
        inner[1].x = outline[2].x + outline[2].len - 1;
        inner[1].len = std::max(0, outline[3].x - inner[1].x);
        inner[1].y = outline[3].y;
        FillSpans(image, inner, inner[0].y >= inner[1].y ? 1 : 2, *fill);
    }
    FillSpans(image, outline, outline[1].y >= outline[2].y ? 2 : 4, pen);
}

// Qt's integer midpoint ellipse in the box, outline in pen, inside in fill when given.
void MidpointEllipse(Image& image, const EllipseBox& r, Rgb pen, const Rgb* fill)
{
    const double a = double(r.w) / 2;
    const double b = double(r.h) / 2;
    double d = b * b - (a * a * b) + 0.25 * a * a;
    int x = 0;
    int y = (r.h + 1) / 2;
    int startx = x;
    while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
        if (d < 0) {
            d += b * b * (2 * x + 3);
            ++x;
        } else {
            d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
            EllipseRows(image, r, startx, y, x - startx + 1, pen, fill);
            startx = ++x;
            --y;
        }
    }
    EllipseRows(image, r, startx, y, x - startx + 1, pen, fill);
    d = b * b * (x + 0.5) * (x + 0.5) + a * a * ((y - 1) * (y - 1) - b * b);
    const int miny = r.h & 1;
    while (y > miny) {
        if (d < 0) {
            d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
            ++x;
        } else {
            d += a * a * (-2 * y + 3);
        }
        --y;
        EllipseRows(image, r, x, y, 1, pen, fill);
    }
}

// ---- Above 100 %: the shapes grown by the scale, filled by Qt's aliased rules ----

int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The square of side s over pixel (x, y), its edges rounded to whole pixels.
void Square(Image& image, PixelPoint p, double s, Rgb colour)
{
    const double x = p.x * s, y = p.y * s;
    const int x0 = RoundHalfUp(x), x1 = RoundHalfUp(x + s);
    const int y0 = RoundHalfUp(y), y1 = RoundHalfUp(y + s);
    for (int row = y0; row < y1; ++row) image.SetRow(row, x0, x1, colour);
}

// The pixels whose centres lie in the convex quadrilateral (x[i], y[i]): a row when its centre
// is below the top corner and not below the bottom one, a pixel of it when its centre is right of
// the left side and not right of the right side, as Qt fills an aliased wide line.
void FillQuad(Image& image, const double (&x)[4], const double (&y)[4], Rgb colour)
{
    const double top = std::min({y[0], y[1], y[2], y[3]});
    const double bottom = std::max({y[0], y[1], y[2], y[3]});
    const double row0 = std::max(std::floor(top + 0.5), 0.0);
    const double row1 = std::min(std::floor(bottom - 0.5), image.height - 1.0);
    for (double row = row0; row <= row1; ++row) {
        const double cy = row + 0.5;
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            if (y[i] == y[j] || cy < std::min(y[i], y[j]) || cy > std::max(y[i], y[j])) continue;
            const double at = x[i] + (cy - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
            lo = std::min(lo, at);
            hi = std::max(hi, at);
        }
        if (!(lo <= hi)) continue;
        lo = std::clamp(std::floor(lo + 0.5), -1.0, static_cast<double>(image.width));
        hi = std::clamp(std::floor(hi - 0.5), -1.0, static_cast<double>(image.width));
        image.SetRow(static_cast<int>(row), static_cast<int>(lo), static_cast<int>(hi) + 1, colour);
    }
}

// The band of width 2 half along p-q, reaching half beyond both ends (a square cap); its corners
// on the grid of 1/64 pixel unless it runs along an axis.
void Band(Image& image, double px, double py, double qx, double qy, double half, Rgb colour)
{
    const double dx = qx - px, dy = qy - py;
    const double len = std::hypot(dx, dy);
    if (!(len > 0) || !std::isfinite(len)) return;
    const double ux = dx / len * half, uy = dy / len * half;
    const double ax = px - ux, ay = py - uy, bx = qx + ux, by = qy + uy;
    const auto snap = [](double v) { return std::floor(v * 64) / 64; };
    if (static_cast<int>((by - ay) * 64.) == 0) {
        const double x[4] = {ax, bx, bx, ax}, y[4] = {ay - half, ay - half, ay + half, ay + half};
        FillQuad(image, x, y, colour);
    } else if (static_cast<int>((bx - ax) * 64.) == 0) {
        const double mx = ay < by ? ax : bx;
        const double x[4] = {mx - half, mx + half, mx + half, mx - half}, y[4] = {ay, ay, by, by};
        FillQuad(image, x, y, colour);
    } else {
        const double x[4] = {snap(ax + uy), snap(bx + uy), snap(bx - uy), snap(ax - uy)};
        const double y[4] = {snap(ay - ux), snap(by - ux), snap(by + ux), snap(ay + ux)};
        FillQuad(image, x, y, colour);
    }
}

// A line of pen width s between the centres of its end pixels, dashed as Qt dashes a wide pen:
// each dash a band with square caps, the pattern in pen widths from the first end.
void WideLine(Image& image, PixelPoint a, PixelPoint b, const Pattern* pattern, double s,
              Rgb colour)
{
    const double px = (a.x + 0.5) * s, py = (a.y + 0.5) * s;
    const double qx = (b.x + 0.5) * s, qy = (b.y + 0.5) * s;
    if (!pattern) {
        Band(image, px, py, qx, qy, s / 2, colour);
        return;
    }
    const double len = std::hypot(qx - px, qy - py);
    if (!(len > 0)) return;
    const double ux = (qx - px) / len, uy = (qy - py) / len;
    double at = 0;
    for (int i = 0; at < len; i = (i + 1) % pattern->size) {
        const double end = std::min(len, at + pattern->units[i] * s);
        if (i % 2 == 0)
            Band(image, px + ux * at, py + uy * at, px + ux * end, py + uy * end, s / 2, colour);
        at = end;
    }
}

// A fill of closed outlines as Qt fills an aliased path: the outlines on the grid of 1/64 pixel,
// curves cut into chords until flat to a quarter pixel, and a pixel set where its row's centre
// line, sampled half a pixel to the right, is inside by the nonzero winding rule.
class OutlineFill {
public:
    void MoveTo(double x, double y) { at_ = start_ = {Fixed(x), Fixed(y)}; }
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        const Vec end{Fixed(x3), Fixed(y3)};
        Flatten(at_, {Fixed(x1), Fixed(y1)}, {Fixed(x2), Fixed(y2)}, end, 32);
        at_ = end;
    }
    void Close() { Edge(at_, start_); }

    void Fill(Image& image, Rgb colour) const
    {
        std::vector<std::pair<long long, int>> crossings;
        for (int row = 0; row < image.height; ++row) {
            crossings.clear();
            for (const Line& l : lines_) {
                if (row < l.top || row > l.bottom) continue;
                long long x = l.x + l.slope * (row - l.top);
                x = std::clamp(x, 0LL, static_cast<long long>(image.width) << 16);
                crossings.emplace_back(x >> 16, l.winding);
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding != 0)
                    image.SetRow(row, static_cast<int>(crossings[i].first),
                                 static_cast<int>(crossings[i + 1].first), colour);
            }
        }
    }

private:
    struct Vec {
        long long x;
        long long y;
    };
    // An edge's crossings with the rows' centre lines, x in 16.16 with half a pixel added.
    struct Line {
        long long x;
        long long slope;
        long long top;
        long long bottom;
        int winding;
    };

    static long long Fixed(double v) { return static_cast<long long>(std::floor(v * 64 + 0.5)); }

    void Flatten(Vec a, Vec b, Vec c, Vec d, int depth)
    {
        const Vec delta{d.x - a.x, d.y - a.y};
        const long long l = std::llabs(delta.x) + std::llabs(delta.y);
        bool flat;
        if (l > 64) {
            const long long d2 = std::llabs((b.x - a.x) * delta.y - (b.y - a.y) * delta.x);
            const long long d3 = std::llabs((c.x - a.x) * delta.y - (c.y - a.y) * delta.x);
            flat = d2 + d3 <= 16 * l;
        } else {
            flat = std::llabs(a.x - b.x) + std::llabs(a.y - b.y) + std::llabs(a.x - c.x) +
                       std::llabs(a.y - c.y) <=
                   16;
        }
        if (flat || depth == 0) {
            Edge(a, d);
            return;
        }
        const Vec mid{(b.x + c.x) / 2, (b.y + c.y) / 2};
        const Vec ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, cd{(c.x + d.x) / 2, (c.y + d.y) / 2};
        const Vec left{(ab.x + mid.x) / 2, (ab.y + mid.y) / 2};
        const Vec right{(cd.x + mid.x) / 2, (cd.y + mid.y) / 2};
        const Vec split{(left.x + right.x) / 2, (left.y + right.y) / 2};
        Flatten(a, ab, left, split, depth - 1);
        Flatten(split, right, cd, d, depth - 1);
    }

    void Edge(Vec a, Vec b)
    {
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        const long long top = (a.y + 32) >> 6, bottom = (b.y - 32) >> 6;
        if (top > bottom) return;
        const long long x0 = 32768 + a.x * 1024;
        if (a.x == b.x) {
            lines_.push_back({x0, 0, top, bottom, winding});
            return;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto slopeFixed = static_cast<long long>(slope * 65536.);
        const long long x = x0 + ((slopeFixed * ((top << 16) + 32768 - a.y * 1024)) >> 16);
        lines_.push_back({x, slopeFixed, top, bottom, winding});
    }

    std::vector<Line> lines_;
    Vec at_{0, 0};
    Vec start_{0, 0};
};

// A circle as Qt draws one: four cubic quarters from its right-most point, turning clockwise on
// the screen, or anticlockwise when reversed.
void AddCircle(OutlineFill& f, double cx, double cy, double r, bool reversed)
{
    const double k = 0.5522847498 * r;
    const double turn = reversed ? -1.0 : 1.0;
    f.MoveTo(cx + r, cy);
    // Each quarter from (cx + r*ux, cy + r*uy) to the point a quarter turn on.
    double ux = 1, uy = 0;
    for (int q = 0; q < 4; ++q) {
        const double vx = -uy * turn, vy = ux * turn;
        f.CurveTo(cx + r * ux + k * vx, cy + r * uy + k * vy, cx + r * vx + k * ux,
                  cy + r * vy + k * uy, cx + r * vx, cy + r * vy);
        ux = vx;
        uy = vy;
    }
    f.Close();
}

// The disc of radius outer about (cx, cy), less the one of radius inner when that is above 0.
void Ring(Image& image, double cx, double cy, double inner, double outer, Rgb colour)
{
    if (!(outer > 0)) return;
    OutlineFill f;
    AddCircle(f, cx, cy, outer, false);
    if (inner > 0) AddCircle(f, cx, cy, inner, true);
    f.Fill(image, colour);
}

void WideDisc(Image& image, const DrawPrimitive& prim, double s)
{
    const double r = std::abs(static_cast<double>(prim.b.x)) * s;
    const double cx = (prim.a.x + 0.5) * s, cy = (prim.a.y + 0.5) * s;
    const Rgb pen = Opaque(prim.colour);
    if (prim.filled && prim.fill == prim.colour) {
        Ring(image, cx, cy, -1.0, r + s / 2, pen);
        return;
    }
    if (!(r > 0)) return;
    if (prim.filled) Ring(image, cx, cy, -1.0, r, Opaque(prim.fill));
    Ring(image, cx, cy, r - s / 2, r + s / 2, pen);
}

// Qt draws a disc by the midpoint rule while its box is below this size.
constexpr int kMidpointLimit = 32767;

} // namespace

void Rasterise(Image& image, const DrawPrimitive& prim, double scale)
{
    const Rgb colour = Opaque(prim.colour);
    const bool exact = scale == 1.0;
    switch (prim.kind) {
    case DrawPrimitive::Kind::Line:
        if (exact) CosmeticLine(image, prim.a, prim.b, PatternFor(prim.lineStyle), colour);
        else if (prim.a == prim.b) Square(image, prim.a, scale, colour);
        else WideLine(image, prim.a, prim.b, PatternFor(prim.lineStyle), scale, colour);
        break;
    case DrawPrimitive::Kind::Point:
        if (exact) image.Set(prim.a.x, prim.a.y, colour);
        else Square(image, prim.a, scale, colour);
        break;
    case DrawPrimitive::Kind::Disc: {
        const long long r = std::llabs(static_cast<long long>(prim.b.x));
        if (exact && 2 * r < kMidpointLimit) {
            if (r == 0) break;
            const int ri = static_cast<int>(r);
            const Rgb fill = Opaque(prim.fill);
            MidpointEllipse(image, {prim.a.x - ri, prim.a.y - ri, 2 * ri, 2 * ri}, colour,
                            prim.filled ? &fill : nullptr);
        } else {
            WideDisc(image, prim, scale);
        }
        break;
    }
    case DrawPrimitive::Kind::Text: break;
    }
}

Image RasteriseList(const PrimitiveList& list, int width, int height, Rgb background, double scale)
{
    Image image(static_cast<int>(std::ceil(width * scale)),
                static_cast<int>(std::ceil(height * scale)), Opaque(background));
    list.ForEach([&](const DrawPrimitive& prim) { Rasterise(image, prim, scale); });
    return image;
}
