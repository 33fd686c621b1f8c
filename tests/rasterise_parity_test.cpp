#include "raster/rasterise.h"
#include "widgets/display_list.h"
#include "widgets/picture_area.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace {

// Smaller than the coordinate area, so that many lines and discs run over its edges.
constexpr int kWidth = 120;
constexpr int kHeight = 90;
constexpr Rgb kBackground = 0xffffffffu;

enum class Shape { Line, Point, OpenDisc, FilledDisc, DiscInItsOwnColour };

struct Sample {
    const char* name;
    Shape shape;
    LineStyle style;
    // Zoomed, at most this share of the pixels the desktop draws may differ, in percent.
    int zoomedPercent;
};

// A thin ring is nearly all edge, so the open discs differ most.
const Sample kSamples[] = {
    {"solid_lines", Shape::Line, LineStyle::Solid, 1},
    {"dashed_lines", Shape::Line, LineStyle::Dash, 1},
    {"dotted_lines", Shape::Line, LineStyle::Dot, 1},
    {"dash_dot_lines", Shape::Line, LineStyle::DashDot, 1},
    {"dash_dot_dot_lines", Shape::Line, LineStyle::DashDotDot, 1},
    {"pixels", Shape::Point, LineStyle::Solid, 0},
    {"open_discs", Shape::OpenDisc, LineStyle::Solid, 6},
    {"filled_discs", Shape::FilledDisc, LineStyle::Solid, 2},
    {"discs_filled_in_their_outline_colour", Shape::DiscInItsOwnColour, LineStyle::Solid, 1},
};

// Random primitives of the sample's shape: lines of 0 to 400 pixels in every direction from
// anywhere within 150 pixels of the picture, discs of radius 0 to 20 about such points.
std::vector<DrawPrimitive> RandomPrimitives(const Sample& sample, int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(-150, kWidth + 150), y(-150, kHeight + 150);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586), length(0.0, 400.0);
    std::uniform_int_distribution<int> radius(0, 20), channel(0, 254);
    std::vector<DrawPrimitive> prims;
    for (int i = 0; i < count; ++i) {
        DrawPrimitive p;
        p.colour = MakeRgb(channel(rng), channel(rng), channel(rng));
        // A third start within the picture, so that most lines cross it.
        p.a =
            i % 3 == 0 ? PixelPoint{x(rng) % kWidth, y(rng) % kHeight} : PixelPoint{x(rng), y(rng)};
        switch (sample.shape) {
        case Shape::Line: {
            p.kind = DrawPrimitive::Kind::Line;
            p.lineStyle = sample.style;
            const double a = angle(rng);
            // Short ones often, where the end pixels and the pattern's start matter most.
            const double l = i % 4 == 0 ? length(rng) / 40 : length(rng);
            p.b = {p.a.x + static_cast<int>(std::lround(l * std::cos(a))),
                   p.a.y + static_cast<int>(std::lround(l * std::sin(a)))};
            break;
        }
        case Shape::Point:
            p.kind = DrawPrimitive::Kind::Point;
            p.a = {x(rng) % (kWidth + 2) - 1, y(rng) % (kHeight + 2) - 1};
            break;
        case Shape::OpenDisc:
        case Shape::FilledDisc:
        case Shape::DiscInItsOwnColour:
            p.kind = DrawPrimitive::Kind::Disc;
            p.a = {x(rng) % (kWidth + 40) - 20, y(rng) % (kHeight + 40) - 20};
            p.b = {radius(rng), 0};
            p.filled = sample.shape != Shape::OpenDisc;
            if (sample.shape == Shape::FilledDisc)
                p.fill = MakeRgb(channel(rng), channel(rng), channel(rng));
            if (sample.shape == Shape::DiscInItsOwnColour) p.fill = p.colour;
            break;
        }
        prims.push_back(p);
    }
    return prims;
}

std::string Describe(const DrawPrimitive& p)
{
    std::ostringstream s;
    s << "kind " << int(p.kind) << " style " << int(p.lineStyle) << " a (" << p.a.x << ", " << p.a.y
      << ") b (" << p.b.x << ", " << p.b.y << ") filled " << p.filled;
    return s.str();
}

// The desktop's own replay of the primitive, on the image format of a picture area.
QImage DesktopPixels(const DrawPrimitive& p, double scale)
{
    QImage img(static_cast<int>(std::ceil(kWidth * scale)),
               static_cast<int>(std::ceil(kHeight * scale)), QImage::Format_RGB32);
    img.fill(kBackground);
    QPainter painter(&img);
    DrawPrimitiveAt(painter, p, scale);
    return img;
}

Image CorePixels(const DrawPrimitive& p, double scale)
{
    Image img(static_cast<int>(std::ceil(kWidth * scale)),
              static_cast<int>(std::ceil(kHeight * scale)), kBackground);
    Rasterise(img, p, scale);
    return img;
}

struct Difference {
    int pixels = 0; // that differ
    int inside = 0; // that differ away from the edge of the desktop's shape
    int drawn = 0; // that the desktop drew
};

// A differing pixel is at the edge of the desktop's shape when a neighbour of it there has
// another colour than it has.
Difference Compare(const QImage& desktop, const Image& core)
{
    Difference d;
    for (int y = 0; y < core.height; ++y)
        for (int x = 0; x < core.width; ++x) {
            const QRgb q = desktop.pixel(x, y);
            if (q != kBackground) ++d.drawn;
            if (q == core.At(x, y)) continue;
            ++d.pixels;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (desktop.valid(x + dx, y + dy) && desktop.pixel(x + dx, y + dy) != q)
                        edge = true;
            if (!edge) ++d.inside;
        }
    return d;
}

class RasteriseAtOne : public ::testing::TestWithParam<Sample> {};

// At 100 % the core draws every pixel the desktop draws, and no other.
TEST_P(RasteriseAtOne, GivesExactlyTheDesktopPixels)
{
    int failures = 0;
    for (const DrawPrimitive& p : RandomPrimitives(GetParam(), 1500, 1)) {
        const Difference d = Compare(DesktopPixels(p, 1.0), CorePixels(p, 1.0));
        if (d.pixels == 0) continue;
        ADD_FAILURE() << Describe(p) << ": " << d.pixels << " pixels differ";
        if (++failures == 10) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RasteriseAtOne, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

struct Scaled {
    const char* name;
    double scale;
};

const Scaled kScales[] = {
    {"at_125", 1.25}, {"at_150", 1.5}, {"at_200", 2.0}, {"at_250", 2.5}, {"at_300", 3.0},
};

class RasteriseZoomed : public ::testing::TestWithParam<Scaled> {};

// Zoomed, the core fills the same shapes by Qt's rules but not its fixed-point steps: they may
// differ only along the shapes' edges, and by at most the sample's share of the pixels drawn
// (measured: under 0.5 % for lines, 0.7 % for filled discs, 5 % for open ones; pixels exact).
TEST_P(RasteriseZoomed, DiffersFromTheDesktopOnlyAlongTheEdgesAndLittle)
{
    const double s = GetParam().scale;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        Difference total;
        for (const DrawPrimitive& p : RandomPrimitives(sample, 200, 2)) {
            const Difference d = Compare(DesktopPixels(p, s), CorePixels(p, s));
            EXPECT_EQ(d.inside, 0) << Describe(p);
            total.pixels += d.pixels;
            total.drawn += d.drawn;
        }
        EXPECT_LE(total.pixels * 100, total.drawn * sample.zoomedPercent)
            << total.drawn << " drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RasteriseZoomed, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

// What a picture area draws, replayed by the core from its list, is its own image pixel for
// pixel (but for text, which the front end draws).
TEST(RasteriseList, GivesAPictureAreasImageFromItsList)
{
    QFont f;
    f.setStyleStrategy(QFont::NoAntialias);
    PictureArea a(QSize(kWidth + 2, kHeight + 2), Qt::white, Qt::black, f);
    a.Line(60, -30, 60, 200, qRgb(255, 0, 0));
    a.SetLineStyle(3);
    a.Line(-40.4, 20.6, 300.2, 70.9, qRgb(0, 0, 128));
    a.SetLineStyle(0);
    a.Line(55, 55, 55.2, 54.8, qRgb(0, 0, 0));
    a.PSet(100, 80, qRgb(0, 128, 0));
    a.Circle(30, 30, 3, qRgb(128, 0, 128));
    a.SetFillSolid(true);
    a.SetFillColor(qRgb(0, 128, 128));
    a.Circle(110, 85, 6, qRgb(0, 0, 0));
    a.Circle(0, 0, 3, qRgb(0, 128, 128));
    const Image core = RasteriseList(a.List().Primitives(), kWidth, kHeight, qRgb(255, 255, 255));
    ASSERT_EQ(core.width, a.image().width());
    ASSERT_EQ(core.height, a.image().height());
    int differ = 0;
    for (int y = 0; y < core.height; ++y)
        for (int x = 0; x < core.width; ++x)
            if (core.At(x, y) != a.image().pixel(x, y)) ++differ;
    EXPECT_EQ(differ, 0);
}

} // namespace
