#include "raster/rasterise.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Rgb kWhite = 0xffffffffu;
constexpr Rgb kBlack = 0xff000000u;

DrawPrimitive Line(PixelPoint a, PixelPoint b, LineStyle style = LineStyle::Solid)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Line;
    p.lineStyle = style;
    p.colour = kBlack;
    p.a = a;
    p.b = b;
    return p;
}

// Row y of the picture, '#' for a drawn pixel.
std::string Row(const Image& img, int y)
{
    std::string s;
    for (int x = 0; x < img.width; ++x) s += img.At(x, y) == kWhite ? '.' : '#';
    return s;
}

struct RowCase {
    const char* name;
    DrawPrimitive prim;
    std::string row0;
};

// At 100 % both end pixels are drawn, and a pattern runs from the line's first end, half a pixel
// before its centre: drawn the other way round the same line shows the pattern reversed.
const RowCase kRows[] = {
    {"solid_with_both_ends", Line({2, 0}, {5, 0}), "..####......"},
    {"a_single_pixel", Line({3, 0}, {3, 0}, LineStyle::Dash), "...#........"},
    {"dashed_from_the_left", Line({0, 0}, {11, 0}, LineStyle::Dash), "####..####.."},
    {"dashed_from_the_right", Line({11, 0}, {0, 0}, LineStyle::Dash), "..####..####"},
    {"dotted", Line({0, 0}, {11, 0}, LineStyle::Dot), "#..#..#..#.."},
    {"dash_dot", Line({0, 0}, {11, 0}, LineStyle::DashDot), "####..#..###"},
    {"cut_at_both_edges", Line({-30, 0}, {40, 0}), "############"},
};

class RasteriseRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(RasteriseRow, DrawsThePixelsOfTheLine)
{
    Image img(12, 3, kWhite);
    Rasterise(img, GetParam().prim);
    EXPECT_EQ(Row(img, 0), GetParam().row0);
    EXPECT_EQ(Row(img, 1), "............");
}

INSTANTIATE_TEST_SUITE_P(Table, RasteriseRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Text is the front end's to draw with its fonts; a disc of radius 0 is nothing.
TEST(Rasterise, LeavesTextAndDiscsWithoutRadiusToNoPixel)
{
    DrawPrimitive text;
    text.kind = DrawPrimitive::Kind::Text;
    text.text = std::u16string(1, u'x');
    text.colour = kBlack;
    DrawPrimitive disc;
    disc.kind = DrawPrimitive::Kind::Disc;
    disc.a = {5, 5};
    disc.filled = true;
    disc.colour = kBlack;
    for (double scale : {1.0, 2.0}) {
        Image img(12, 12, kWhite);
        Rasterise(img, text, scale);
        Rasterise(img, disc, scale);
        EXPECT_EQ(img, Image(12, 12, kWhite)) << scale;
    }
}

// Pictures are opaque: a colour's alpha byte does not make a pixel transparent.
TEST(Rasterise, DrawsEveryColourOpaque)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Point;
    p.colour = 0x00123456u;
    p.a = {1, 1};
    Image img(3, 3, kWhite);
    Rasterise(img, p);
    EXPECT_EQ(img.At(1, 1), 0xff123456u);
}

// At 150 % a pixel becomes a square whose edges fall on whole pixels: two or one wide in turn.
TEST(Rasterise, ZoomedPixelsAreSquaresOnWholePixels)
{
    Image img(6, 1, kWhite);
    for (int x = 0; x < 4; ++x) {
        DrawPrimitive p;
        p.kind = DrawPrimitive::Kind::Point;
        p.colour = x % 2 ? MakeRgb(255, 0, 0) : kBlack;
        p.a = {x, 0};
        Rasterise(img, p, 1.5);
    }
    EXPECT_EQ(img.At(0, 0), kBlack);
    EXPECT_EQ(img.At(1, 0), kBlack);
    EXPECT_EQ(img.At(2, 0), MakeRgb(255, 0, 0));
    EXPECT_EQ(img.At(3, 0), kBlack);
    EXPECT_EQ(img.At(4, 0), kBlack);
    EXPECT_EQ(img.At(5, 0), MakeRgb(255, 0, 0));
}

TEST(RasteriseList, MakesAPictureOfTheScaledSizeInTheBackground)
{
    PrimitiveList list;
    list.Append(Line({0, 0}, {3, 0}));
    const Image img = RasteriseList(list, 5, 3, MakeRgb(0, 0, 255), 2.5);
    EXPECT_EQ(img.width, 13);
    EXPECT_EQ(img.height, 8);
    EXPECT_EQ(img.At(12, 7), MakeRgb(0, 0, 255));
    EXPECT_EQ(img.At(1, 1), kBlack);
}

} // namespace
