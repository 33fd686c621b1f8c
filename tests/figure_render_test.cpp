#include "scene/figure_render.h"

#include "display/formula_panel.h"
#include "model/figure.h"
#include "scene/axes.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "widgets/picture_area.h"

#include <QDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.CreateAreas();
        gDim = 2;
        SetDiscsSelected(false);
    }
    void TearDown() override { SetDiscsSelected(true); }
    const QImage& Img() const { return env.cood->image(); }
    // Plane point to pixel in 2D.
    static QPoint P(float x, float y) { return QPoint(int(16 * x + 160), int(160 - 16 * y)); }
    bool BlackAt(float x, float y) const
    {
        return IsColour(Img(), P(x, y).x(), P(x, y).y(), kBlack);
    }

    TestEnv env;
};

TEST_F(RenderTest, WireTextsFollowTheirModes)
{
    struct Case {
        const char* wire;
        bool ab, bc, bd, cd;
    };
    // A (0,0)  B (4,0)  C (4,4)  D (0,4); midpoints tell which lines exist.
    const Case cases[] = {
        {"A-B-C-A", true, true, true, false}, // C-A runs through the middle
        {"ABC", false, false, false, false},   {"A-BC", true, true, false, false},
        {"A-B@C-D", true, false, false, true}, {"A-B C-D", true, false, true, false},
        {"A-B,C-D", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        env.cood->Cls();
        SetFigure({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, c.wire);
        DrawFigure();
        EXPECT_EQ(BlackAt(2, 0), c.ab);
        EXPECT_EQ(BlackAt(4, 2), c.bc);
        EXPECT_EQ(BlackAt(2, 2), c.bd);
        EXPECT_EQ(BlackAt(2, 4), c.cd);
        EXPECT_TRUE(BlackAt(0, 0)); // the first vertex's pixel or line end
    }
    // 'ABC' leaves exactly three pixels.
    env.cood->Cls();
    SetFigure({{0, 0}, {4, 0}, {4, 4}}, "ABC");
    DrawFigure();
    EXPECT_EQ(CountColour(Img(), kBlack), 3);
}

TEST_F(RenderTest, AWireStartingWithADashDrawsFromTheLastPosition)
{
    env.cood->Cls();
    SetFigure({{0, 0}}, "-A");
    DrawFigure();
    EXPECT_TRUE(IsColour(Img(), 0, 0, kBlack));
    EXPECT_TRUE(IsColour(Img(), 80, 80, kBlack));
}

TEST_F(RenderTest, DiscsCycleThroughFifteenColoursOverTheLetters)
{
    SetDiscsSelected(true);
    gShowNames = kTrue;
    gChoutenCount = 16;
    for (int i = 0; i < 16; ++i) gChouten[i] = {-9.0f + i, 5.0f, 0.0f};
    gWire.clear();
    DrawFigure();
    for (int i = 0; i < 16; ++i) {
        const QPoint p = P(-9.0f + i, 5.0f);
        EXPECT_TRUE(IsColour(Img(), p.x(), p.y(), PaletteColor(i % 15))) << i;
    }
    // The letters stand to the lower right of each disc, in light blue.
    EXPECT_GT(CountColour(Img(), PaletteColor(9), QRect(P(-9, 5), QSize(14, 18))), 0);
    EXPECT_EQ(env.cood->ForeColor(), kBlack);
}

TEST_F(RenderTest, LettersBeyondZUseTheFollowingCharacters)
{
    gShowNames = kTrue;
    gChoutenCount = 30;
    for (int i = 0; i < 30; ++i) gChouten[i] = {-9.0f + (i % 10) * 2, 8.0f - (i / 10) * 4, 0};
    gWire.clear();
    DrawFigure();
    EXPECT_GT(CountColour(Img(), PaletteColor(9), QRect(P(-9 + 9 * 2, 0), QSize(14, 18))), 0);
}

TEST_F(RenderTest, EraseBeforeOrKeep)
{
    SetFigure({{0, 0}, {4, 0}}, "A-B");
    DrawFigure();
    gChouten[0] = {0, 2};
    gChouten[1] = {4, 2};
    DrawFigure();
    EXPECT_TRUE(BlackAt(2, 0));
    EXPECT_TRUE(BlackAt(2, 2));
    gClearEach = kTrue;
    gChouten[0] = {0, 4};
    gChouten[1] = {4, 4};
    DrawFigure();
    EXPECT_FALSE(BlackAt(2, 0));
    EXPECT_FALSE(BlackAt(2, 2));
    EXPECT_TRUE(BlackAt(2, 4));
    EXPECT_TRUE(IsColour(Img(), 160, 100, PaletteColor(12))); // the frame was drawn anew
}

TEST_F(RenderTest, TheVertexOnTheZTickInSpace)
{
    gDim = 3;
    SetDiscsSelected(false);
    SetFigure({{0, 0, 5}}, "A");
    DrawFigure();
    EXPECT_TRUE(IsColour(Img(), 128, 173, kBlack));
}

TEST_F(RenderTest, HugeCoordinatesAreClipped)
{
    SetDiscsSelected(true);
    gShowNames = kTrue;
    SetFigure({{1e30f, 1e30f}, {0, 0}, {-3e38f, 1e20f}}, "A-B-C-A");
    gChouten[2].x = std::numeric_limits<float>::infinity();
    DrawFigure();
    EXPECT_TRUE(IsColour(Img(), 160, 160, PaletteColor(1))); // B's disc; A and C are far away
    EXPECT_TRUE(BlackAt(1, 1)); // the line from B towards A
}

TEST_F(RenderTest, ALineToAVertexBeyondSinglePrecisionPixelsRunsToTheEdge)
{
    struct Case {
        const char* name;
        int dim;
        Zahyo far;
        QPoint firstBeyond, edge;
    };
    // From A at the origin (pixel 160, 160); firstBeyond is a pixel of the line past A, edge
    // where it leaves the area.
    const Case cases[] = {
        {"right", 2, {3e38f, 0, 0}, {161, 160}, {320, 160}},
        {"down", 2, {0, -3e38f, 0}, {160, 161}, {160, 296}},
        {"largest_single_up", 2, {0, std::numeric_limits<float>::max(), 0}, {160, 159}, {160, 0}},
        {"towards_z_in_space", 3, {0, 0, 3e38f}, {155, 162}, {0, 224}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.cood->Cls();
        gDim = c.dim;
        SetFigure({{0, 0, 0}, {c.far.x, c.far.y, c.far.z}}, "A-B");
        DrawFigure();
        EXPECT_TRUE(IsColour(Img(), 160, 160, kBlack));
        // A slanted line's pixel may lie one above or below the exact point.
        const auto blackNear = [this](QPoint p) {
            return CountColour(Img(), kBlack, QRect(p.x(), p.y() - 1, 1, 3)) > 0;
        };
        EXPECT_TRUE(blackNear(c.firstBeyond));
        EXPECT_TRUE(blackNear(c.edge));
        EXPECT_EQ(env.cood->List().Count(), 2u); // A's pixel and one line
    }
}

TEST_F(RenderTest, ThePanelIsEmptyAfterADrawing)
{
    PrintLine("old");
    SetFigure({{0, 0}}, "A");
    DrawFigure();
    EXPECT_EQ(CountColour(env.shiki->image(), qRgb(0, 0, 255)),
              env.shiki->image().width() * env.shiki->image().height());
    EXPECT_TRUE(FormulaPanelText().isEmpty());
}

TEST_F(RenderTest, ACubeInSpaceDrawsItsOwnEdgesAndDiscs)
{
    gDim = 3;
    SetDiscsSelected(true);
    DrawAxes();
    SetFigure(
        {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 3}, {3, 0, 3}, {3, 3, 3}, {0, 3, 3}},
        "A-B-C-D-A-E-F-G-H-E@B-F@C-G@D-H");
    const QImage axes = Img();
    DrawFigure();
    // Away from the axes: the front edge B-C at x = 3, the back edge G-H at y = 3, z = 3
    // (projected to y = 2.52), and the disc of G at (1.8, 2.52).
    EXPECT_TRUE(BlackAt(3, 1.5f));
    EXPECT_TRUE(IsColour(Img(), 160 + 8, 160 - 40, kBlack) ||
                IsColour(Img(), 160 + 8, 160 - 41, kBlack));
    EXPECT_TRUE(IsColour(Img(), 189, 120, PaletteColor(6)));
    EXPECT_EQ(axes.pixel(208, 136), PaletteColor(15));
    // Inside the front face nothing is drawn.
    EXPECT_TRUE(IsColour(Img(), 184, 136, PaletteColor(15)));
    // A picture to look at, left beside the other test output.
    Img().save(QDir::temp().filePath("tessaro-cube.png"));
}

} // namespace
