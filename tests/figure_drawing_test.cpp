// 図形をかく over recorded pictures: the click rule, Enter and Esc, and the figure it makes.
#include "program/figure_drawing.h"

#include "model/figure.h"
#include "program/program_snapshot.h"
#include "program/start_up.h"
#include "raster/draw_primitive.h"
#include "scene/formula_panel.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/recording_scene.h"
#include "text/string_ops.h"
#include "view/display_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A click's pixel at plane point (x, y) of the standard view, before rounding.
std::pair<double, double> At(double x, double y) { return {160 + 16 * x, 160 - 16 * y}; }

// Each case starts from a 2D program holding the triangle (0,0), (4,0), (4,3) with wire A-B-C-A,
// so a test can tell a drawn figure from the one that stood before it.
class FigureDrawingTest : public ::testing::Test {
protected:
    FigureDrawingTest()
    {
        // The members below are constructed before this body runs, so the program starts with the
        // recording scene and the scripted message boxes already in place.
        StartProgramState();
        // Drawing needs 2D: with 3 here BeginFigureDrawing would return false, as the 3D test
        // further down checks.
        gDim = 2;
        SetFigure({{0, 0}, {4, 0}, {4, 3}}, "A-B-C-A");
    }

    // Hands over the unrounded pixel, so the snapping seen in a test is done by
    // ClickFigureDrawing. Plane point (1.2, -2.3) goes in as pixel (179.2, 196.8).
    DrawClick Click(double x, double y)
    {
        const auto [X, Y] = At(x, y);
        return ClickFigureDrawing(X, Y);
    }

    CoreEnv env;
    RecordingScene scene;
    ScriptedMessageBoxes boxes;
};

struct ClickRow {
    const char* name;
    std::vector<std::pair<double, double>> clicks;
    std::vector<DrawClick> outcomes;
    std::vector<Zahyo> points; // still drawing (empty when the last click closed it)
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const ClickRow& row, std::ostream* os) { *os << row.name; }

class ClickRule : public FigureDrawingTest, public ::testing::WithParamInterface<ClickRow> {};

TEST_P(ClickRule, EachClickAddsTheRoundedPointOrClosesOrDoesNothing)
{
    const ClickRow& r = GetParam();
    ASSERT_TRUE(BeginFigureDrawing());
    std::vector<DrawClick> outcomes;
    for (const auto& [x, y] : r.clicks) outcomes.push_back(Click(x, y));
    EXPECT_EQ(outcomes, r.outcomes);
    EXPECT_EQ(FigureDrawingPoints(), r.points);
    // An empty list can stand for a closed drawing here because each row that does not close
    // leaves at least one point.
    EXPECT_EQ(FigureDrawingActive(), !r.points.empty());
}

using D = DrawClick;
// Coordinates snap to the nearest half: 1.2 doubled is 2.4, which rounds to 2 and gives 1, while
// -2.3 goes through -4.6 and -5 to -2.5. Comparison with earlier points comes after snapping, so
// (2.1, 0.9) repeats (2, 1) and (1.1, 1.1) closes on (1, 1). Closing needs three points; with two,
// a click on the first is Repeated. A vertex that is neither first nor last can be added again.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickRule,
    ::testing::Values(ClickRow{"rounded_to_half",
                               {{1.2, -2.3}, {-0.76, 3.74}},
                               {D::Added, D::Added},
                               {{1, -2.5, 0}, {-1, 3.5, 0}}},
                      ClickRow{"near_zero_is_plus_zero", {{-0.1, -0.2}}, {D::Added}, {{0, 0, 0}}},
                      ClickRow{"last_point_again",
                               {{1, 1}, {2, 1}, {2.1, 0.9}},
                               {D::Added, D::Added, D::Repeated},
                               {{1, 1, 0}, {2, 1, 0}}},
                      ClickRow{"first_point_with_two_does_not_close",
                               {{1, 1}, {2, 1}, {1, 1}},
                               {D::Added, D::Added, D::Repeated},
                               {{1, 1, 0}, {2, 1, 0}}},
                      ClickRow{"first_point_with_three_closes",
                               {{1, 1}, {2, 1}, {2, 2}, {1.1, 1.1}},
                               {D::Added, D::Added, D::Added, D::Closed},
                               {}},
                      ClickRow{"a_middle_point_again_is_a_vertex",
                               {{1, 1}, {2, 1}, {2, 2}, {2, 1}},
                               {D::Added, D::Added, D::Added, D::Added},
                               {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {2, 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FigureDrawingTest, ClosingMakesTheFigureReadWithItsTitleAndSavedCopy)
{
    ASSERT_TRUE(BeginFigureDrawing());
    Click(1, 1);
    Click(3, 1);
    Click(2, 2.5);
    // The closing click adds no fourth vertex: the count stays 3 and the return to the start shows
    // up as the final A in the wire.
    ASSERT_EQ(Click(1, 1), DrawClick::Closed);
    Figure expected;
    expected.vertices[0] = {1, 1, 0};
    expected.vertices[1] = {3, 1, 0};
    expected.vertices[2] = {2, 2.5, 0};
    expected.count = 3;
    expected.wire = u"A-B-C-A";
    EXPECT_EQ(CurrentFigure(), expected);
    // The saved copy has to follow the new figure too, and not keep the triangle the fixture set.
    EXPECT_EQ(SavedFigure(), expected);
    EXPECT_EQ(CurrentShownFigure().title, u"かいた図形");
    EXPECT_EQ(PanelLines(), std::vector<std::u16string>{u"かいた図形"});
    EXPECT_EQ(gDim, 2);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_TRUE(boxes.Boxes().empty());
}

struct EnterRow {
    const char* name;
    int points;
    // When false, Enter leaves the fixture's figure, which is why those rows expect A-B-C-A.
    bool made;
    const char* wire; // the current figure's wire after Enter
};

void PrintTo(const EnterRow& row, std::ostream* os) { *os << row.name; }

class EnterEnds : public FigureDrawingTest, public ::testing::WithParamInterface<EnterRow> {};

TEST_P(EnterEnds, TwoOrMoreMakeAnOpenOutlineFewerChangeNothing)
{
    const EnterRow& r = GetParam();
    // Taken before drawing begins, so the comparison below also covers anything BeginFigureDrawing
    // changed.
    const ProgramSnapshot before = TakeSnapshot();
    ASSERT_TRUE(BeginFigureDrawing());
    // Gives (0,0), (1,1), (2,0): neighbours differ and the path does not come back to its start,
    // so each click adds a vertex.
    for (int i = 0; i < r.points; ++i) Click(i, i % 2);
    EXPECT_EQ(EndFigureDrawing(), r.made);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(ToUtf8(gWire), r.wire);
    if (!r.made) EXPECT_EQ(TakeSnapshot(), before);
    else EXPECT_EQ(gChoutenCount, r.points);
}

INSTANTIATE_TEST_SUITE_P(Table, EnterEnds,
                         ::testing::Values(EnterRow{"none", 0, false, "A-B-C-A"},
                                           EnterRow{"one", 1, false, "A-B-C-A"},
                                           EnterRow{"two", 2, true, "A-B"},
                                           EnterRow{"three", 3, true, "A-B-C"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FigureDrawingTest, EscPutsThePictureBackBitForBit)
{
    scene.cood.Line(0, 0, 50, 50, RecordingScene::kBlack);
    const ProgramSnapshot before = TakeSnapshot();
    const std::vector<DrawPrimitive> picture = RecordedPicture::Primitives(scene.cood.List());
    ASSERT_TRUE(BeginFigureDrawing());
    Click(1, 1);
    Click(3, 1);
    Click(2, 2);
    // The outline so far stands over the picture: its two black lines and a disc a vertex.
    const std::vector<DrawPrimitive> drawing = RecordedPicture::Primitives(scene.cood.List());
    int lines = 0, discs = 0;
    // Starts past the primitives already recorded; the black line put there above would otherwise
    // be counted as a third outline line.
    for (std::size_t i = picture.size(); i < drawing.size(); ++i) {
        if (drawing[i].kind == DrawPrimitive::Kind::Line) {
            ++lines;
            EXPECT_EQ(drawing[i].colour, RecordingScene::kBlack);
        }
        if (drawing[i].kind == DrawPrimitive::Kind::Disc) ++discs;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(discs, 3);
    AbandonFigureDrawing();
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(RecordedPicture::Primitives(scene.cood.List()), picture);
    EXPECT_EQ(TakeSnapshot(), before);
}

TEST_F(FigureDrawingTest, TheTwentySeventhVertexIsRefusedWithAMessage)
{
    ASSERT_TRUE(BeginFigureDrawing());
    // Two rows of thirteen whole-number points, x from -8 to 4, first at y = -2 and then at y = 2;
    // i = 13 gives (-8, 2). The points are distinct, so no click repeats or closes.
    for (int i = 0; i < kMaxDrawnVertices; ++i)
        ASSERT_EQ(Click(-8 + (i % 13), i < 13 ? -2 : 2), DrawClick::Added) << i;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Click(5, 5), DrawClick::Full);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(u"26"), std::u16string::npos);
    EXPECT_EQ(FigureDrawingPoints().size(), 26u);
    // The refused click leaves the drawing active with its 26 points, so Enter can still make the
    // figure, whose letters then reach Z.
    EXPECT_TRUE(EndFigureDrawing());
    EXPECT_EQ(gChoutenCount, 26);
    EXPECT_EQ(ToUtf8(gWire), "A-B-C-D-E-F-G-H-I-J-K-L-M-N-O-P-Q-R-S-T-U-V-W-X-Y-Z");
}

TEST_F(FigureDrawingTest, In3DNothingBeginsAndThePupilIsTold)
{
    gDim = 3;
    EXPECT_FALSE(BeginFigureDrawing());
    EXPECT_FALSE(FigureDrawingActive());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(u"２次元"), std::u16string::npos);
    EXPECT_EQ(ClickFigureDrawing(160, 160), DrawClick::Ignored);
}

// The flag decides how the wire ends: false stops at the last vertex, true goes back to the first
// letter, so three points give A-B-C-A.
TEST(DrawnFigure, NamesTheVerticesFromAAlongTheWire)
{
    const Figure open = DrawnFigure({{1, 2, 0}, {3, 4, 0}}, false);
    EXPECT_EQ(open.count, 2);
    EXPECT_EQ(open.wire, u"A-B");
    EXPECT_EQ(open.vertices[1], (Zahyo{3, 4, 0}));
    EXPECT_EQ(DrawnFigure({{1, 2, 0}, {3, 4, 0}, {5, 0, 0}}, true).wire, u"A-B-C-A");
}

} // namespace
