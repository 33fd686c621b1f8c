// The scene's routines on recorded surfaces: what the coordinate area and the formula panel are
// given, primitive by primitive, with no window at all.
#include "geometry/transform.h"
#include "model/figure.h"
#include "raster/draw_primitive.h"
#include "scene/axes.h"
#include "scene/correspondence.h"
#include "scene/figure_render.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "support/core_env.h"
#include "support/recording_scene.h"
#include "view/display_state.h"
#include "view/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = DrawPrimitive::Kind;
// The font expected of text in the coordinate area. Text in the formula panel is compared with a
// different face, given explicitly.
constexpr TextFont kCoodFont{FontFace::System, 18};

// Builds an expected primitive to compare with a recorded one. The ends are ordered, so a line
// drawn from b to a does not match.
DrawPrimitive LineOf(PixelPoint a, PixelPoint b, Rgb colour, LineStyle style = LineStyle::Solid)
{
    DrawPrimitive p;
    p.kind = Kind::Line;
    p.colour = colour;
    p.lineStyle = style;
    p.a = a;
    p.b = b;
    return p;
}

DrawPrimitive PointAt(PixelPoint a, Rgb colour)
{
    DrawPrimitive p;
    p.kind = Kind::Point;
    p.colour = colour;
    p.a = a;
    return p;
}

DrawPrimitive TextAt(PixelPoint a, std::u16string text, Rgb colour, TextFont font = kCoodFont)
{
    DrawPrimitive p;
    p.kind = Kind::Text;
    p.colour = colour;
    p.a = a;
    p.text = std::move(text);
    p.font = font;
    return p;
}

// A disc keeps its radius in the x of the second point, and its fill has the colour of its
// outline.
DrawPrimitive DiscAt(PixelPoint centre, int radius, Rgb colour)
{
    DrawPrimitive p;
    p.kind = Kind::Disc;
    p.colour = colour;
    p.filled = true;
    p.fill = colour;
    p.a = centre;
    p.b = {radius, 0};
    return p;
}

// Copies the list in drawing order, so what is drawn later does not change a result already taken.
std::vector<DrawPrimitive> Drawn(const RecordingSurface& s)
{
    std::vector<DrawPrimitive> all;
    s.List().ForEach([&](const DrawPrimitive& p) { all.push_back(p); });
    return all;
}

// The primitives drawn after the first `skip`.
std::vector<DrawPrimitive> After(const RecordingSurface& s, std::size_t skip)
{
    const std::vector<DrawPrimitive> all = Drawn(s);
    // The limit keeps the start within the list: skipping 9 of 5 primitives gives an empty result
    // and a failed comparison, not an iterator past the end.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
}

// Runs the scene's routines against recorded surfaces. The settings they read are global, so the
// constructor puts them back to a known start for each test.
class Scene : public ::testing::Test {
protected:
    Scene()
    {
        StartDisplayState();
        StartLessonOptions();
        ForgetDrawnPositions();
        ForgetMotion();
        // The discs are switched off so that expected lists stay short; a test that wants them
        // switches them on, and the destructor leaves them on for tests elsewhere.
        SetDiscsSelected(false);
        gDim = 2;
    }
    ~Scene() override { SetDiscsSelected(true); }

    // The number of primitives the 2D axes draw.
    static std::size_t AxesCount()
    {
        // Draws the axes on a scene of its own, so the fixture's recording is not touched. When it
        // goes, drawing reaches the fixture's scene again, which the tests that draw after this
        // call need.
        RecordingScene scene;
        DrawAxes2D();
        return scene.cood.List().Count();
    }

    // Comes before the scene, so it is built first and destroyed last.
    CoreEnv core;
    RecordingScene scene;
};

TEST_F(Scene, TheAxesIn2DCrossTheAreaWithTheirLabels)
{
    // A line drawn beforehand shows that the axes erase the area first: it is missing from the
    // list below.
    scene.cood.Line(1, 1, 50, 50, RecordingScene::kBlack);
    DrawAxes();
    const Rgb red = PaletteColor(12), black = PaletteColor(0);
    EXPECT_EQ(scene.cood.Erasures(), 1);
    // The origin is at pixel (160, 160), a unit is 16 pixels and y grows downwards. So 5 on the x
    // axis is at 240 with its label 5 pixels to the left, and 5 on the y axis is at 80 with its
    // label 8 pixels higher.
    EXPECT_EQ(Drawn(scene.cood), (std::vector<DrawPrimitive>{
                                     LineOf({160, 0}, {160, 297}, red),
                                     LineOf({0, 160}, {320, 160}, red),
                                     TextAt({149, 160}, u"O", black),
                                     TextAt({64, 160}, u"-5", black),
                                     TextAt({235, 160}, u"5", black),
                                     TextAt({149, 72}, u"5", black),
                                     TextAt({141, 232}, u"-5", black),
                                     TextAt({304, 152}, u"ｘ", black),
                                     TextAt({149, 0}, u"ｙ", black),
                                 }));
}

TEST_F(Scene, TheAxesIn3DAddTheObliqueAxisAndTicks)
{
    gDim = 3;
    DrawAxes();
    const std::vector<DrawPrimitive> drawn = Drawn(scene.cood);
    // Three axis lines, seven labels and three ticks, in this order, which the indexes below
    // depend on.
    ASSERT_EQ(drawn.size(), 3u + 7u + 3u);
    // x - z / 2.5, y - z / 6.25 for the z axis from 0 to -20 in plane units.
    EXPECT_EQ(drawn[0], LineOf({160, 160}, {32, 211}, PaletteColor(12)));
    // The last of the labels, just before the ticks. In 3D the oblique axis also comes first among
    // the lines.
    EXPECT_EQ(drawn[9], TextAt({45, 206}, u"z", PaletteColor(0)));
    // The tick is 6 pixels wide around (128, 173). That is 2 units left and 0.8 down from the
    // origin, the place of 5 on the oblique axis with the divisors 2.5 and 6.25.
    EXPECT_EQ(drawn[12], LineOf({125, 173}, {131, 173}, PaletteColor(1)));
    EXPECT_EQ(scene.repaints, 1);
}

TEST_F(Scene, AWireDrawsLinesInModeDashAndMovesWithAPixelInModeAt)
{
    SetFigure({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "A-B-C@D-A");
    // With this set, each drawing erases the area and draws the axes first, so their primitives
    // have to be skipped in the comparison.
    gClearEach = kTrue;
    DrawFigure();
    const Rgb black = PaletteColor(0);
    // The first vertex is set as a pixel, and so is D, which the @ reaches without a line from C.
    // The dash after it draws again, from D back to A.
    EXPECT_EQ(After(scene.cood, AxesCount()), (std::vector<DrawPrimitive>{
                                                  PointAt({160, 160}, black),
                                                  LineOf({160, 160}, {192, 160}, black),
                                                  LineOf({192, 160}, {192, 128}, black),
                                                  PointAt({160, 128}, black),
                                                  LineOf({160, 128}, {160, 160}, black),
                                              }));
    // The drawing left the panel empty, held the host's drawing and brought the screen up to date.
    EXPECT_EQ(scene.shiki.List().Count(), 0u);
    EXPECT_EQ(scene.drawings, 1);
    // Back at zero, so every drawing announced to the host was also ended.
    EXPECT_EQ(scene.depth, 0);
    EXPECT_EQ(scene.flushes, 1);
}

// Esc during a long wire ends its edges there; the letters and discs still follow.
TEST_F(Scene, TheHostsStopEndsTheWireWhereItIs)
{
    SetFigure({{0, 0}, {2, 0}, {2, 2}}, "A-B-C-A");
    gShowNames = kTrue;
    // Lets one edge through before the host asks to stop. That leaves the starting pixel, the edge
    // A-B and the three letters, with no axes because the area is not cleared here.
    scene.stopAfter = 1;
    DrawFigure();
    const std::vector<DrawPrimitive> drawn = Drawn(scene.cood);
    ASSERT_EQ(drawn.size(), 2u + 3u);
    EXPECT_EQ(drawn[1], LineOf({160, 160}, {192, 160}, PaletteColor(0)));
    EXPECT_EQ(drawn[2].text, u"A");
}

TEST_F(Scene, NamesAndDiscsFollowTheEdgesAndAMovedFigureIsPrimed)
{
    SetFigure({{0, 0}, {2, 0}, {2, 2}}, "A-B-C-A");
    gShowNames = kTrue;
    SetDiscsSelected(true);
    lessonAids.primeNames = true;
    gClearEach = kTrue;
    DrawFigure();
    const Rgb blue = PaletteColor(9);
    // The four primitives skipped after the axes are the starting pixel and the three edges. All
    // letters come before the first disc, and each disc takes the palette colour of its vertex's
    // index.
    EXPECT_EQ(After(scene.cood, AxesCount() + 4), (std::vector<DrawPrimitive>{
                                                      TextAt({160, 160}, u"A", blue),
                                                      TextAt({192, 160}, u"B", blue),
                                                      TextAt({192, 128}, u"C", blue),
                                                      DiscAt({160, 160}, 3, PaletteColor(0)),
                                                      DiscAt({192, 160}, 3, PaletteColor(1)),
                                                      DiscAt({192, 128}, 3, PaletteColor(2)),
                                                  }));
    // The letters are blue, so the pen colour has to be put back or later lines would be blue as
    // well.
    EXPECT_EQ(scene.cood.ForeColor(), PaletteColor(0));

    gIdouX = 1;
    gIdouY = gIdouZ = 0;
    // A move is what brings the primes: the option was already on for the first drawing, which
    // showed plain letters.
    ASSERT_TRUE(TranslateFigure());
    DrawFigure();
    // The area was erased again, so the same number of primitives is skipped. One unit moves A
    // from pixel 160 to 176.
    const std::vector<DrawPrimitive> moved = After(scene.cood, AxesCount() + 4);
    ASSERT_EQ(moved.size(), 6u);
    EXPECT_EQ(moved[0], TextAt({176, 160}, u"A′", blue));
    EXPECT_EQ(moved[2], TextAt({208, 128}, u"C′", blue));
}

TEST_F(Scene, TheCentreMarkerIsAnOrangeCrossWithADiscAndKeepsTheState)
{
    // Sets a style and a fill that differ from what the marker needs, so the checks at the end can
    // tell a restored state from an untouched default.
    scene.cood.SetLineStyle(2);
    scene.cood.SetFillSolid(false);
    DrawMarker(Marker{Marker::Kind::Centre, {2, 1, 0}});
    // Three lines side by side for each arm, 8 pixels each side of the centre.
    EXPECT_EQ(Drawn(scene.cood), (std::vector<DrawPrimitive>{
                                     LineOf({184, 143}, {200, 143}, kMarkerColour),
                                     LineOf({191, 136}, {191, 152}, kMarkerColour),
                                     LineOf({184, 144}, {200, 144}, kMarkerColour),
                                     LineOf({192, 136}, {192, 152}, kMarkerColour),
                                     LineOf({184, 145}, {200, 145}, kMarkerColour),
                                     LineOf({193, 136}, {193, 152}, kMarkerColour),
                                     DiscAt({192, 144}, 3, kMarkerColour),
                                 }));
    // The arms were recorded as solid lines, so the marker did change the style and then put it
    // back.
    EXPECT_EQ(scene.cood.LineStyle(), 2);
    EXPECT_FALSE(scene.cood.FillSolid());
}

TEST_F(Scene, TheLineMarkerIsDashedAcrossTheWholeArea)
{
    // Two points on the vertical x = 3, which is pixel 208. The marker runs on beyond them to both
    // edges of the area, one pixel past the top.
    DrawLineMarker(3, 0, 3, 1);
    EXPECT_EQ(Drawn(scene.cood), (std::vector<DrawPrimitive>{LineOf(
                                     {208, 297}, {208, -1}, kMarkerColour, LineStyle::Dash)}));
    EXPECT_EQ(scene.cood.LineStyle(), 0);
}

// Dashes of 3 pixels and gaps of 3, 4 pixels left free at both ends, before the edges.
TEST_F(Scene, AMovedVertexIsJoinedToItsStartByADashedGreenLine)
{
    SetFigure({{0, 0}}, "A");
    lessonAids.joinPoints = true;
    // Has to come before the move, since it notes the position from which the dashes start.
    NoteMotionStart();
    gIdouX = 3;
    gIdouY = gIdouZ = 0;
    ASSERT_TRUE(TranslateFigure());
    DrawFigure();
    std::vector<DrawPrimitive> dashes;
    // The start is at 160 and the moved vertex at 208. Dashes begin at 164, 170 and so on up to
    // 200, seven in all, and the last ends at 203.
    for (int x = 164; x < 204; x += 6)
        dashes.push_back(LineOf({x, 160}, {x + 3, 160}, MakeRgb(0, 160, 0)));
    // A wire of one vertex has no edges, so its pixel is all that follows the dashes.
    dashes.push_back(PointAt({208, 160}, PaletteColor(0)));
    EXPECT_EQ(Drawn(scene.cood), dashes);
}

TEST_F(Scene, ThePanelPrintsItsLinesAndTellsTheScreenReader)
{
    ShowPrompt(u"通過点");
    // The prompt completes the given words to a full sentence and prints it on the second line, 18
    // pixels down, leaving the first one free.
    EXPECT_EQ(Drawn(scene.shiki),
              (std::vector<DrawPrimitive>{TextAt({0, 18}, u"通過点を指定してください。",
                                                 RecordingScene::kWhite, {FontFace::Mincho, 18})}));
    EXPECT_EQ(scene.description, u"通過点を指定してください。");
    PrintAt(2, 3, u"平行移動( 1, 0, 0)");
    // Column 2 and row 3 give (16, 48), so positions count in cells of 8 by 16 pixels and not in
    // the 18 pixels between printed lines.
    EXPECT_EQ(Drawn(scene.shiki).back().a, (PixelPoint{16, 48}));
    // The text joins the lines in the order they were printed, with a line break between them,
    // wherever they stand in the panel.
    EXPECT_EQ(PanelText(), u"通過点を指定してください。\n平行移動( 1, 0, 0)");
    // Clearing has to empty the picture, the remembered lines and the description together, or a
    // screen reader would go on reading text that is gone.
    ClearFormulaPanel();
    EXPECT_EQ(scene.shiki.List().Count(), 0u);
    EXPECT_TRUE(PanelLines().empty());
    EXPECT_EQ(scene.description, u"");
}

// The front end measures; the scene breaks at a blank outside the brackets.
TEST_F(Scene, AWideReportLineWrapsByTheFrontEndsMeasure)
{
    // The line has 34 characters. At 9 pixels each it takes 306 and fits, while at 16 each it
    // would take 544 and is broken.
    scene.shiki.SetTextWidth([](std::u16string_view t) { return 9.0 * t.size(); });
    PrintWrapped(u"回転移動 中心( 0, 0, 0) 軸( 1, 0, 0)  90°");
    EXPECT_EQ(PanelLines(),
              (std::vector<std::u16string>{u"回転移動 中心( 0, 0, 0) 軸( 1, 0, 0)  90°"}));
    ClearFormulaPanel();
    scene.shiki.SetTextWidth([](std::u16string_view t) { return 16.0 * t.size(); });
    PrintWrapped(u"回転移動 中心( 0, 0, 0) 軸( 1, 0, 0)  90°");
    // The first part keeps 17 characters, 272 pixels, and the blank at the break is dropped. The
    // blanks inside the brackets are passed over, so no coordinates are torn apart.
    EXPECT_EQ(PanelLines(),
              (std::vector<std::u16string>{u"回転移動 中心( 0, 0, 0)", u"軸( 1, 0, 0)  90°"}));
    // The second part starts again at the left edge, one line of 18 pixels further down.
    EXPECT_EQ(Drawn(scene.shiki)[1].a, (PixelPoint{0, 18}));
}

// Without a host's pictures nothing is drawn or remembered, and nothing fails.
TEST(SceneWithoutPictures, DrawsAndRemembersNothing)
{
    // No recording scene is made here, so the routines find no surface to draw on.
    CoreEnv core;
    // Drops lines that an earlier test in the same process may have left, which would spoil the
    // check for an empty panel.
    ClearFormulaPanel();
    SetFigure({{0, 0}, {2, 0}}, "A-B");
    DrawFigure();
    DrawMarker(Marker{Marker::Kind::Centre, {2, 1, 0}});
    PrintLine(u"平行移動( 1, 0, 0)");
    EXPECT_TRUE(PanelLines().empty());
    EXPECT_EQ(CoodSurface(), nullptr);
}

} // namespace
