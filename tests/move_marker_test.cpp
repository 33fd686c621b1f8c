/*
 * Draws the markers of a move into a widget picture area, then probes and counts the coloured
 * pixels. Each test builds its own TestEnv and areas before drawing, since the result is read from
 * env.cood. In 2D the expected pixels follow from 16 pixels to a unit with the origin at (160,
 * 160) and y upward, so (-1, 2) is (144, 128).
 */
#include "scene/move_marker.h"

#include "support/pixels.h"
#include "support/test_env.h"
#include "view/display_state.h"
#include "widgets/picture_area.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveMarker, TheCentreIsACrossOfSeventeenPixelsWithArmsThreeWide)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 2;
    DrawCentreMarker(-1, 2, 0); // the pixel (144, 128)
    const QImage& img = env.cood->image();
    // Each arm reaches 8 pixels either side of the centre pixel and 1 across it: 144 - 8 = 136,
    // 128 - 1 = 127.
    EXPECT_EQ(CountColour(img, kMarkerColour, QRect(136, 127, 17, 3)), 17 * 3);
    EXPECT_EQ(CountColour(img, kMarkerColour, QRect(143, 120, 3, 17)), 17 * 3);
    // The disc of radius 3 rounds the middle beyond the arms.
    EXPECT_TRUE(IsColour(img, 146, 130, kMarkerColour));
    // The offset (3, 3) is about 4.2 from the centre, outside the radius; (2, 2) above is about
    // 2.8.
    EXPECT_FALSE(IsColour(img, 147, 131, kMarkerColour));
    EXPECT_EQ(CountColour(img, kMarkerColour),
              CountColour(img, kMarkerColour, QRect(136, 120, 17, 17)));
}

TEST(MoveMarker, TheCentreIsProjectedIn3D)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 3;
    DrawCentreMarker(0, 0, 5); // x - 5 / 2.5, y - 5 / 6.25: the pixel (128, 172.8)
    EXPECT_TRUE(IsColour(env.cood->image(), 128, 173, kMarkerColour));
    // The origin's own pixel, where the marker would sit if z were ignored.
    EXPECT_FALSE(IsColour(env.cood->image(), 160, 160, kMarkerColour));
}

TEST(MoveMarker, TheLineIsDashedFromEdgeToEdge)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 2;
    DrawLineMarker(3, 0, 3, 1); // x = 3: the column 208
    const QImage& img = env.cood->image();
    const int onColumn = CountColour(img, kMarkerColour, QRect(208, 0, 1, img.height()));
    EXPECT_EQ(CountColour(img, kMarkerColour), onColumn);
    // Over a third but not all of the column: dashes with gaps between them.
    EXPECT_GT(onColumn, img.height() / 3);
    EXPECT_LT(onColumn, img.height());
    EXPECT_GT(CountColour(img, kMarkerColour, QRect(208, 0, 1, 12)), 0);
    EXPECT_GT(CountColour(img, kMarkerColour, QRect(208, img.height() - 12, 1, 12)), 0);
}

TEST(MoveMarker, NothingForEqualPointsOrALineAwayFromTheArea)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 2;
    DrawLineMarker(1, 1, 1, 1);
    DrawLineMarker(100, 0, 100, 1);
    // Finite as a float, but its column is far beyond the range of an int.
    DrawLineMarker(1e30f, 0, 1e30f, 1);
    EXPECT_EQ(CountColour(env.cood->image(), kMarkerColour), 0);
}

TEST(MoveMarker, TheAreasDrawingStateStaysAsItWas)
{
    TestEnv env;
    env.CreateAreas();
    PictureArea& a = *env.cood;
    a.SetPosition(12.5, 30);
    a.SetLineStyle(2);
    a.SetFillSolid(false);
    a.SetFillColor(qRgb(1, 2, 3));
    DrawCentreMarker(1, 1, 0);
    DrawLineMarker(0, 0, 1, 2);
    EXPECT_EQ(a.CurrentX(), 12.5);
    EXPECT_EQ(a.CurrentY(), 30);
    EXPECT_EQ(a.LineStyle(), 2);
    EXPECT_FALSE(a.FillSolid());
    EXPECT_EQ(a.FillColor(), qRgb(1, 2, 3));
}

} // namespace
