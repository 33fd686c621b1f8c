/*
 * Checks the sixteen-colour palette, the projection from figure coordinates to screen pixels, and
 * the axis frame drawn on the picture area. The drawing tests build a TestEnv, create its areas,
 * call DrawAxes and then read pixels back from the image of env.cood. gDim is shared state that
 * both the projection and the frame depend on, so a test that needs another mode sets it before
 * calling either.
 */
#include "scene/axes.h"

#include "support/pixels.h"
#include "support/test_env.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"
#include "widgets/picture_area.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 128);
const QRgb kBlack = qRgb(0, 0, 0);

TEST(Palette, ClassicSixteenColours)
{
    EXPECT_EQ(PaletteColor(1), qRgb(0, 0, 128));
    EXPECT_EQ(PaletteColor(7), qRgb(192, 192, 192));
    EXPECT_EQ(PaletteColor(9), qRgb(0, 0, 255));
    EXPECT_EQ(PaletteColor(12), kRed);
    EXPECT_EQ(PaletteColor(15), qRgb(255, 255, 255));
    // Index 16 lies one past the sixteen colours and gives the colour of index 0.
    EXPECT_EQ(PaletteColor(16), PaletteColor(0));
}

TEST(Projection, ObliqueInSpacePlainInThePlane)
{
    TestEnv env;
    float X = 0, Y = 0;
    // The origin is at pixel (160, 160). In space z = 5 shifts it by (-32, +12.8), giving (128,
    // 172.8); with gDim at 2 the same z has no effect.
    ProjectToScreen({0, 0, 5}, X, Y);
    EXPECT_FLOAT_EQ(X, 128);
    EXPECT_FLOAT_EQ(Y, 172.8f);
    gDim = 2;
    ProjectToScreen({0, 0, 5}, X, Y);
    EXPECT_FLOAT_EQ(X, 160);
    EXPECT_FLOAT_EQ(Y, 160);
    // One unit is 16 pixels and screen y runs downwards: 160 + 10 * 16 = 320 and 160 - 10 * 16 =
    // 0.
    ProjectToScreen({10, 10, 0}, X, Y);
    EXPECT_FLOAT_EQ(X, 320);
    EXPECT_FLOAT_EQ(Y, 0);
    ScreenLine r{-10, 0, 1, -1};
    SegmentToScreen(r);
    EXPECT_FLOAT_EQ(r.x1, 0);
    EXPECT_FLOAT_EQ(r.y2, 176);
}

// Label boxes of the frame: each holds black pixels.
void ExpectLabelsAt(const QImage& img, std::initializer_list<QPoint> corners)
{
    for (const QPoint& p : corners)
        EXPECT_GT(CountColour(img, kBlack, QRect(p, QSize(18, 18))), 0) << p.x() << "," << p.y();
}

TEST(Axes, PlaneFrame)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 2;
    DrawAxes();
    const QImage& img = env.cood->image();
    for (int y = 0; y < img.height(); ++y) {
        if (y < 20 || (y >= 160 && y < 180)) continue; // labels drawn over the axis
        EXPECT_TRUE(IsColour(img, 160, y, kRed)) << y;
    }
    for (int x = 0; x < img.width(); ++x) {
        // The skipped columns are where label boxes cross row 160; their corners are in the list
        // below.
        if ((x >= 64 && x < 82) || (x >= 149 && x < 160) || (x >= 235 && x < 253) || x >= 304)
            continue;
        EXPECT_TRUE(IsColour(img, x, 160, kRed)) << x;
    }
    EXPECT_EQ(CountColour(img, kBlue), 0);
    EXPECT_EQ(CountColour(img, qRgb(0, 0, 255)), 0);
    ExpectLabelsAt(
        img, {{149, 160}, {64, 160}, {235, 160}, {149, 72}, {141, 232}, {304, 152}, {149, 0}});
    // A patch away from axes and labels holds no black, so the black found in the boxes comes from
    // the labels and not from the background.
    EXPECT_EQ(CountColour(img, kBlack, QRect(100, 20, 40, 40)), 0);
}

TEST(Axes, SpaceFrame)
{
    TestEnv env;
    env.CreateAreas();
    DrawAxes();
    const QImage& img = env.cood->image();
    for (int y = 158; y <= 162; ++y) EXPECT_TRUE(IsColour(img, 240, y, kBlue));
    for (int x = 158; x <= 162; ++x) EXPECT_TRUE(IsColour(img, x, 80, kBlue));
    for (int x = 125; x <= 131; ++x) EXPECT_TRUE(IsColour(img, x, 173, kBlue)) << x;
    // The exact total rules out further ticks: five pixels each at x = 5 and y = 5, seven at z =
    // 5.
    EXPECT_EQ(CountColour(img, kBlue), 5 + 5 + 7);
    // z = 20 shifts the end by (-128, +51.2) from (160, 160), which lands on (32, 211.2).
    EXPECT_TRUE(IsColour(img, 32, 211, kRed)); // the end of the z half-axis (0, 0, 20)
    EXPECT_TRUE(IsColour(img, 320, 160, kRed)); // x to 10
    EXPECT_TRUE(IsColour(img, 160, 0, kRed)); // y to 10
    EXPECT_FALSE(IsColour(img, 100, 160, kRed)); // no negative half-axes
    EXPECT_FALSE(IsColour(img, 160, 250, kRed));
    ExpectLabelsAt(
        img, {{149, 160}, {235, 160}, {149, 72}, {115, 170}, {304, 152}, {149, 0}, {45, 206}});
    EXPECT_EQ(env.cood->ForeColor(), kBlack);
    img.save(QDir::temp().filePath("tessaro-axes-3d.png")); // a picture to look at
}

TEST(Axes, OtherModesDrawNothingAndEraseNothing)
{
    TestEnv env;
    env.CreateAreas();
    // Both ends of the line are drawn, so columns 1 to 5 give the five pixels that must survive
    // DrawAxes.
    env.cood->Line(1, 1, 5, 1, kBlue);
    gDim = 4;
    DrawAxes();
    EXPECT_EQ(CountColour(env.cood->image(), kBlue), 5);
}

} // namespace
