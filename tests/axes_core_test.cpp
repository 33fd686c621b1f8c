// The axes, their labels and ticks and the grid under them, drawn by the core and rasterised
// into its own pixels, at both scales of the view.
#include "raster/rasterise.h"
#include "scene/axes.h"
#include "scene/exercise_target.h"
#include "scene/figure_render.h"
#include "support/core_env.h"
#include "support/recording_scene.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Rgb kWhite = RecordingScene::kWhite;
const Rgb kRed = PaletteColor(12);
const Rgb kGrid = PaletteColor(7);
const Rgb kTick = PaletteColor(1);

class AxesView : public ::testing::Test {
protected:
    AxesView() { StartDisplayState(); }
    ~AxesView() override
    {
        StartDisplayState();
        SetDiscsSelected(true);
    }

    // What the area shows now, texts left out.
    Image Picture() const { return RasteriseList(scene.cood.List(), 321, 297, kWhite); }
    int Count(const Image& img, Rgb colour) const
    {
        int n = 0;
        for (const Rgb p : img.pixels) n += p == colour;
        return n;
    }

    CoreEnv core;
    RecordingScene scene;
};

struct GridCase {
    const char* name;
    int dim;
    bool wide;
    int step; // pixels between the lines
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridLinesAt : public AxesView, public ::testing::WithParamInterface<GridCase> {};

// A column and a row of grid pixels at every unit, none between; the axes over them.
TEST_P(GridLinesAt, EveryUnitUnderTheAxes)
{
    const GridCase& c = GetParam();
    gDim = static_cast<int16_t>(c.dim);
    SetWideView(c.wide);
    SetGridShown(true);
    DrawAxes();
    const Image img = Picture();
    // Row 101 and column 300 lie on no unit at either scale, and away from the axes and ticks.
    for (int X = 160 % c.step; X <= 320; X += c.step) {
        if (X == 160) continue;
        EXPECT_EQ(img.At(X, 101), kGrid) << X;
        if (X < 320) { EXPECT_EQ(img.At(X + c.step / 2, 101), kWhite) << X; }
    }
    for (int Y = 160 % c.step; Y <= 296; Y += c.step) {
        if (Y == 160) continue;
        EXPECT_EQ(img.At(300, Y), kGrid) << Y;
        if (Y + c.step / 2 < 297) { EXPECT_EQ(img.At(300, Y + c.step / 2), kWhite) << Y; }
    }
    EXPECT_EQ(img.At(160, 20), kRed) << "the y axis over the grid";
    EXPECT_EQ(img.At(300, 160), kRed) << "the x axis over the grid";
    EXPECT_EQ(img.At(160 - c.step, 160 - c.step), kGrid) << "where two lines cross";
}

INSTANTIATE_TEST_SUITE_P(Table, GridLinesAt,
                         ::testing::Values(GridCase{"plane", 2, false, 16},
                                           GridCase{"space", 3, false, 16},
                                           GridCase{"plane_wide", 2, true, 8},
                                           GridCase{"space_wide", 3, true, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxesView, TheObliqueViewsGridIsTheXyPlanesUnderItsHalfAxesAndTicks)
{
    SetGridShown(true);
    DrawAxes();
    const Image img = Picture();
    EXPECT_EQ(img.At(160, 250), kGrid) << "x = 0 below the origin, where no half-axis runs";
    EXPECT_EQ(img.At(32, 211), kRed) << "the end of the z half-axis";
    EXPECT_EQ(img.At(240, 158), kTick) << "the tick at x = 5, on a line of the grid";
    // The first thing drawn after the erasure is the grid.
    EXPECT_EQ(scene.cood.List().Count(), GridLines(321, 297).size() + 3 + 7 + 3);
}

TEST_F(AxesView, NothingOfTheGridWhenItIsOff)
{
    for (const bool wide : {false, true})
        for (const int dim : {2, 3}) {
            gDim = static_cast<int16_t>(dim);
            SetWideView(wide);
            DrawAxes();
            EXPECT_EQ(Count(Picture(), kGrid), 0) << dim << wide;
        }
}

TEST_F(AxesView, TheGridSpansTheAreaAtEachScale)
{
    const std::vector<AxisTick> standard = GridLines(321, 297);
    ASSERT_EQ(standard.size(), 21u + 19u); // x from -10 to 10, y from 10 to -8
    EXPECT_EQ(standard.front(), (AxisTick{0, 0, 0, 296}));
    EXPECT_EQ(standard[20], (AxisTick{320, 0, 320, 296}));
    EXPECT_EQ(standard[21], (AxisTick{0, 0, 320, 0}));
    EXPECT_EQ(standard.back(), (AxisTick{0, 288, 320, 288}));
    SetWideView(true);
    const std::vector<AxisTick> wide = GridLines(321, 297);
    ASSERT_EQ(wide.size(), 41u + 38u); // x from -20 to 20, y from 20 to -17
    EXPECT_EQ(wide[1], (AxisTick{8, 0, 8, 296}));
    EXPECT_EQ(wide.back(), (AxisTick{0, 296, 320, 296}));
}

TEST_F(AxesView, TheWideViewHalvesTheScaleAboutTheSameOrigin)
{
    SetWideView(true);
    gDim = 2;
    float X = 0, Y = 0;
    ProjectToScreen({12, 3, 0}, X, Y); // B′ of a dilation ×2 from (-2, -1) of B (5, 1)
    EXPECT_EQ(X, 256);
    EXPECT_EQ(Y, 136);
    ProjectToScreen({0, 0, 0}, X, Y);
    EXPECT_EQ(X, 160);
    EXPECT_EQ(Y, 160);
    EXPECT_EQ(PixelToPlaneX(0), -20);
    EXPECT_EQ(PixelToPlaneX(320), 20);
    // Drawn there: its disc, black as the first vertex's, around the pixel.
    SetFigure({{12, 3}, {12, 5}}, "A-B");
    SetDiscsSelected(true);
    gClearEach = kTrue;
    DrawFigure();
    const Image img = Picture();
    EXPECT_EQ(img.At(256, 136), PaletteColor(0));
    EXPECT_EQ(img.At(256 + 3, 136), PaletteColor(0));
    EXPECT_EQ(img.At(256 + 5, 136), kWhite);
}

TEST_F(AxesView, APointOutsideTheStandardViewIsInsideTheWideOne)
{
    EXPECT_FALSE(InsideView({12, 3, 0}));
    SetWideView(true);
    EXPECT_TRUE(InsideView({12, 3, 0}));
    EXPECT_FALSE(InsideView({21, 3, 0}));
}

TEST_F(AxesView, TheStandardLabelsAreWhereTheyAlwaysWere)
{
    gDim = 2;
    EXPECT_EQ(AxisLabels(), (std::vector<AxisLabel>{{u"O", 148.8f, 160},
                                                    {u"-5", 64, 160},
                                                    {u"5", 235.2f, 160},
                                                    {u"5", 148.8f, 72},
                                                    {u"-5", 140.8f, 232},
                                                    {u"ｘ", 304, 152},
                                                    {u"ｙ", 148.8f, 0}}));
    gDim = 3;
    const std::vector<AxisLabel> space = AxisLabels();
    ASSERT_EQ(space.size(), 7u);
    EXPECT_EQ(space[3], (AxisLabel{u"5", 16 * (-7 / 2.5f) + 160, 160 - 16 * (-4 / 6.25f)}));
    EXPECT_EQ(space[6], (AxisLabel{u"z", 16 * (-18 / 2.5f) + 160, 160 - 16 * (-18 / 6.25f)}));
    EXPECT_EQ(AxisTicks(), (std::vector<AxisTick>{
                               {240, 158, 240, 162}, {158, 80, 162, 80}, {125, 173, 131, 173}}));
}

struct LabelCase {
    const char* text;
    float unitX, unitY; // the pixel of the unit it names
};

// Each label of the wide view stands where the same label of the standard view stands beside its
// unit, and none crowds another.
TEST_F(AxesView, TheWideViewLabelsEveryFiveUnitsAtEightPixelsAUnit)
{
    SetWideView(true);
    gDim = 2;
    const std::vector<AxisLabel> labels = AxisLabels();
    // The label's top-left corner as at the standard scale beside the unit's pixel.
    const struct {
        const char* name;
        std::u16string text;
        bool onX;
        float X, Y;
    } rows[] = {
        {"5 on x", u"5", true, 200 - 4.8f, 160},    {"10 on x", u"10", true, 240 - 9.6f, 160},
        {"15 on x", u"15", true, 280 - 9.6f, 160},  {"-15 on x", u"-15", true, 40 - 24, 160},
        {"15 on y", u"15", false, 160 - 19.2f, 32}, {"-15 on y", u"-15", false, 160 - 27.2f, 272},
    };
    for (const auto& r : rows) {
        AxisLabel found;
        for (const AxisLabel& l : labels)
            if (l.text == r.text && (l.Y == 160) == r.onX) found = l;
        EXPECT_NEAR(found.X, r.X, 1e-3) << r.name;
        EXPECT_NEAR(found.Y, r.Y, 1e-3) << r.name;
    }
    EXPECT_EQ(labels.size(), 1u + 12u + 2u);
    // The labels keep clear of each other: on one row three digits apart (a digit about 9
    // pixels), in one column a label's height, in either mode.
    gDim = 3;
    std::vector<AxisLabel> both = AxisLabels();
    both.insert(both.begin(), labels.begin(), labels.end());
    const std::size_t plane = labels.size();
    for (std::size_t i = 0; i < both.size(); ++i)
        for (std::size_t j = i + 1; j < both.size(); ++j) {
            if ((i < plane) != (j < plane)) continue;
            const AxisLabel &a = both[i], &b = both[j];
            if (a.Y == b.Y) { EXPECT_GE(std::abs(a.X - b.X), 27) << i << " " << j; }
            if (std::abs(a.X - b.X) < 10) { EXPECT_GE(std::abs(a.Y - b.Y), 18) << i << " " << j; }
        }
}

TEST_F(AxesView, TheWideViewTicksTheHalfAxesAtTheirUnitsEveryFortyPixels)
{
    SetWideView(true);
    DrawAxes();
    const Image img = Picture();
    for (const int X : {200, 240, 280})
        for (int Y = 158; Y <= 162; ++Y) EXPECT_EQ(img.At(X, Y), kTick) << X << "," << Y;
    for (const int Y : {120, 80, 40})
        for (int X = 158; X <= 162; ++X) EXPECT_EQ(img.At(X, Y), kTick) << X << "," << Y;
    // z every 5: 5 units of z are 16 pixels left and 6.4 down at 8 pixels a unit.
    EXPECT_EQ(img.At(144, 166), kTick);
    EXPECT_EQ(img.At(128, 173), kTick);
    EXPECT_EQ(img.At(160 - 7 * 16, 160 + 45), kTick); // z = 35: (48, 204.8)
    EXPECT_EQ(img.At(320, 160), kRed) << "x to 20";
    EXPECT_EQ(img.At(160, 0), kRed) << "y to 20";
    EXPECT_EQ(img.At(32, 211), kRed) << "z to 40";
    const std::vector<AxisLabel> labels = AxisLabels();
    EXPECT_EQ(labels.size(), 1u + 3u + 3u + 2u + 3u);
    EXPECT_EQ(labels[7].text, u"10");
}

} // namespace
