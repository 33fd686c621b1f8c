/*
 * Checks how Surface turns drawing calls with floating coordinates into pixel primitives:
 * rounding, clipping, styles, text lines and the current position. Each test draws on a fresh
 * Recorder and compares what it recorded with primitives built by hand or with single fields. A
 * table of calls that must record nothing covers coordinates that are outside the picture, not
 * finite or too large.
 */
#include "raster/surface.h"

#include "raster/recording_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
constexpr TextFont kFont{FontFace::Mincho, 18};

// A white picture of 100 by 50, so its pixels run from 0 to 99 across and from 0 to 49 down; the
// expected values in the tests rest on this size.
struct Recorder : RecordingSurface {
    Recorder() : RecordingSurface(100, 50, kWhite, kBlack, kFont) {}

    std::vector<DrawPrimitive> Drawn() const
    {
        std::vector<DrawPrimitive> all;
        List().ForEach([&](const DrawPrimitive& p) { all.push_back(p); });
        return all;
    }
};

// The expected primitive for a black line; fields not set here keep their defaults, so a test that
// draws in another colour needs its own.
DrawPrimitive LineOf(PixelPoint a, PixelPoint b, LineStyle style = LineStyle::Solid)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Line;
    p.colour = kBlack;
    p.lineStyle = style;
    p.a = a;
    p.b = b;
    return p;
}

DrawPrimitive TextAt(PixelPoint at, std::u16string text)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Text;
    p.colour = kBlack;
    p.a = at;
    p.text = std::move(text);
    p.font = kFont;
    return p;
}

TEST(Surface, LinesGoToTheNearestPixelsAndMoveThePosition)
{
    Recorder s;
    // Coordinates round to the nearest pixel with halves going up: 10.4 gives 10, 20.6 gives 21
    // and 30.5 gives 31. The position keeps the unrounded 30.5, from which LineTo goes on.
    s.Line(10.4, 20.6, 30.5, 20.6, kBlack);
    EXPECT_EQ(s.CurrentX(), 30.5);
    s.LineTo(30.5, 40.49, kBlack);
    EXPECT_EQ(s.Drawn(),
              (std::vector<DrawPrimitive>{LineOf({10, 21}, {31, 21}), LineOf({31, 21}, {31, 40})}));
}

// Lines are cut to the picture with one pixel to spare; far ends keep their direction.
TEST(Surface, LinesAreCutToThePictureAndFarEndsKeepTheirDirection)
{
    Recorder s;
    // The far end is cut at x = 100, one past the last column 99; the line below is cut at -1 on
    // the other side. Both stay in their row, so cutting does not tilt them.
    s.Line(10, 10, 1e30, 10, kBlack);
    s.Line(-50, 25, 50, 25, kBlack);
    EXPECT_EQ(s.Drawn(), (std::vector<DrawPrimitive>{LineOf({10, 10}, {100, 10}),
                                                     LineOf({-1, 25}, {50, 25})}));
}

// One drawing call that must leave the list empty, with the name its test gets.
struct Nothing {
    const char* name;
    std::function<void(Surface&)> draw;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each draws nothing at all: outside the picture, not finite, or too far to convert.
const Nothing kNothing[] = {
    {"infinite_line", [](Surface& s) { s.Line(10, 10, kInf, 10, kBlack); }},
    {"nan_line", [](Surface& s) { s.Line(kNaN, 10, 20, 20, kBlack); }},
    {"both_ends_far", [](Surface& s) { s.Line(-1e38, -1e38, -1e37, 1e38, kBlack); }},
    {"line_beside", [](Surface& s) { s.Line(-5, -5, -5, 60, kBlack); }},
    {"nan_pixel", [](Surface& s) { s.PSet(kNaN, kNaN, kBlack); }},
    {"far_pixel", [](Surface& s) { s.PSet(1e20, 5, kBlack); }},
    {"pixel_just_right", [](Surface& s) { s.PSet(99.5, 5, kBlack); }},
    {"infinite_circle", [](Surface& s) { s.Circle(kInf, 3, 3, kBlack); }},
    {"far_circle", [](Surface& s) { s.Circle(1e30, 1e30, 3, kBlack); }},
    {"circle_beside", [](Surface& s) { s.Circle(-4, 20, 3, kBlack); }},
    {"far_text",
     [](Surface& s) {
         // Setting such a position records nothing by itself, so the case tests what Print does
         // with it.
         s.SetPosition(kNaN, 1e300);
         s.Print(u"x");
     }},
    {"empty_text", [](Surface& s) { s.Print(u""); }},
};

class SurfaceDrawsNothing : public ::testing::TestWithParam<Nothing> {};

TEST_P(SurfaceDrawsNothing, ForCallsOutsideThePicture)
{
    Recorder s;
    GetParam().draw(s);
    EXPECT_EQ(s.List().Count(), 0u);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, SurfaceDrawsNothing, ::testing::ValuesIn(kNothing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Surface, PixelsOnTheEdgeAndDiscsOverlappingItAreDrawn)
{
    Recorder s;
    // -0.5 rounds up to 0 and 49.4 down to 49, which is the bottom left pixel. The table's 99.5
    // rounds to 100 and is already outside.
    s.PSet(-0.5, 49.4, kBlack);
    s.SetFillSolid(true);
    s.SetFillColor(MakeRgb(0, 0, 255));
    // The centre rounds to (-3, 21), and with radius 3 the disc just reaches column 0. The table's
    // circle at -4 ends at column -1 and is dropped.
    s.Circle(-2.6, 20.5, 3, kBlack);
    s.SetFillSolid(false);
    // The radius rounds like a coordinate, 2.5 to 3, and is kept in b.x with b.y at 0.
    s.Circle(50, 20, 2.5, kBlack);
    const std::vector<DrawPrimitive> drawn = s.Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, DrawPrimitive::Kind::Point);
    EXPECT_EQ(drawn[0].a, (PixelPoint{0, 49}));
    EXPECT_EQ(drawn[1].kind, DrawPrimitive::Kind::Disc);
    EXPECT_EQ(drawn[1].a, (PixelPoint{-3, 21}));
    EXPECT_EQ(drawn[1].b, (PixelPoint{3, 0}));
    EXPECT_TRUE(drawn[1].filled);
    EXPECT_EQ(drawn[1].fill, MakeRgb(0, 0, 255));
    // An open disc keeps the start fill whatever the fill colour.
    EXPECT_FALSE(drawn[2].filled);
    EXPECT_EQ(drawn[2].fill, 0u);
    EXPECT_EQ(drawn[2].b, (PixelPoint{3, 0}));
}

TEST(Surface, StylesOutsideTheFiveKnownOnesDrawSolid)
{
    Recorder s;
    // 4 is the last known style, while 5 and -1 lie just beyond either end. The rows become 6, 7
    // and 1, all inside the picture, so no line is lost to clipping.
    for (const int style : {4, 5, -1}) {
        s.SetLineStyle(style);
        s.Line(0, style + 2, 10, style + 2, kBlack);
    }
    const std::vector<DrawPrimitive> drawn = s.Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].lineStyle, LineStyle::DashDotDot);
    EXPECT_EQ(drawn[1].lineStyle, LineStyle::Solid);
    EXPECT_EQ(drawn[2].lineStyle, LineStyle::Solid);
}

// CR LF starts a line at the left edge, one pixel size lower; the position ends a line further.
TEST(Surface, PrintStepsLinesByTheFontsPixelSize)
{
    Recorder s;
    s.SetPosition(20.5, 3.4);
    // The first line is drawn at the rounded (21, 3). The blank line records nothing but still
    // takes 18 pixels, so the last text lies at y = 3.4 + 36 = 39.4, drawn in row 39.
    s.Print(u"平行\r\n\r\nｘ");
    EXPECT_EQ(s.Drawn(),
              (std::vector<DrawPrimitive>{TextAt({21, 3}, u"平行"), TextAt({0, 39}, u"ｘ")}));
    EXPECT_EQ(s.CurrentX(), 0);
    // Print also ends its last line, hence three steps of 18 for three lines, added to the
    // unrounded 3.4.
    EXPECT_DOUBLE_EQ(s.CurrentY(), 3.4 + 3 * 18);
    // The step follows the font set at the time of printing, so this line adds 12.
    s.SetFont({FontFace::Gothic, 12});
    s.Print(u"a");
    EXPECT_DOUBLE_EQ(s.CurrentY(), 3.4 + 3 * 18 + 12);
}

TEST(Surface, ClsErasesAndPutsThePositionAtTheOrigin)
{
    Recorder s;
    s.Line(1, 2, 30, 40, kBlack);
    // A colour set before Cls must survive it; only the picture and the position start again.
    s.SetForeColor(MakeRgb(255, 0, 0));
    s.Cls();
    EXPECT_EQ(s.Erasures(), 1);
    EXPECT_EQ(s.List().Count(), 0u);
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_EQ(s.CurrentY(), 0);
    EXPECT_EQ(s.ForeColor(), MakeRgb(255, 0, 0));
    EXPECT_EQ(s.BackColor(), kWhite);
}

TEST(Surface, TextIsMeasuredByTheFrontEndsMeasure)
{
    Recorder s;
    // Without a measure the width is 0; with 9 for each unit, the four characters give 36.
    EXPECT_EQ(s.TextWidthOf(u"平行移動"), 0);
    s.SetTextWidth([](std::u16string_view t) { return 9.0 * t.size(); });
    EXPECT_EQ(s.TextWidthOf(u"平行移動"), 36);
}

} // namespace
