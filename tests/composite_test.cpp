#include "geometry/composite.h"

#include "geometry/lesson_moves.h"
#include "geometry/move.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One vertex is enough to follow a move. The member env is built before SetUp runs, so
        // this figure and angle are put on top of the start state it provides: a shift of (1, 0,
        // 0) and an axis of (0, 0, 1).
        SetFigure({{1, 0, 0}}, "A");
        gRotateAngle = 90;
    }

    CoreEnv env;
    std::vector<Zahyo> drawn;
    // Stands in for the main window's drawing: records where the first vertex is at each pass.
    std::function<void()> drawPass = [this] { drawn.push_back(gChouten[0]); };
};

// The z coordinate must stay 0, because the moves checked through this helper keep the vertex in
// the plane.
void ExpectNear(const Zahyo& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
}

TEST_F(CompositeTest, TRFourTimesDrawsEachPass)
{
    gCmd = u"TR";
    gNrepeat = 4;
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 4u);
    // Each pass shifts by (1, 0) and then turns (x, y) into (-y, x): (1, 0) → (2, 0) → (0, 2),
    // then (1, 2) → (-2, 1), (-1, 1) → (-1, -1), and (0, -1) → (1, 0).
    ExpectNear(drawn[0], 0, 2);
    ExpectNear(drawn[1], -2, 1);
    ExpectNear(drawn[2], -1, -1);
    ExpectNear(drawn[3], 1, 0);
    EXPECT_EQ(CompositeSummaryLines(gCmd),
              (std::vector<std::u16string>{std::u16string(u"平行移動( 1, 0, 0)"),
                                           std::u16string(u"回転移動( 0, 0, 1)  90°")}));
}

TEST_F(CompositeTest, TheOrderOfLettersIsTheOrderOfSteps)
{
    gCmd = u"RT";
    gNrepeat = 1;
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 1u);
    // Turning first gives (1, 0) → (0, 1) → (1, 1); the same two letters as TR would give (0, 2).
    ExpectNear(drawn[0], 1, 1);
}

TEST_F(CompositeTest, LowerCaseRunsWithoutSummaryAndOtherCharactersAreSkipped)
{
    gCmd = u"t, r";
    gNrepeat = 4;
    RunComposite(drawPass);
    EXPECT_EQ(drawn.size(), 4u);
    // Four passes of the same shift and quarter turn as TR bring the vertex home, which shows that
    // the comma and the space ran nothing.
    ExpectNear(gChouten[0], 1, 0);
    EXPECT_TRUE(CompositeSummaryLines(gCmd).empty());
    EXPECT_EQ(CompositeSummaryLines(u"ISRTTS"),
              (std::vector<std::u16string>{std::u16string(u"平行移動( 1, 0, 0)"),
                                           std::u16string(u"回転移動( 0, 0, 1)  90°"),
                                           std::u16string(u"拡大縮小( .8, .8, .8)"),
                                           std::u16string(u"対称移動( 1, 0, 0)")}));
}

TEST_F(CompositeTest, NothingHappensWithoutLettersOrPasses)
{
    gCmd = u"";
    // Five passes are asked for here, yet none is drawn, because a command without letters has no
    // step that could end a pass well.
    gNrepeat = 5;
    RunComposite(drawPass);
    gCmd = u"T";
    gNrepeat = 0;
    RunComposite(drawPass);
    gNrepeat = -3;
    RunComposite(drawPass);
    EXPECT_TRUE(drawn.empty());
    ExpectNear(gChouten[0], 1, 0);
    EXPECT_TRUE(CompositeSummaryLines(u"").empty());
}

// Values that differ on every axis: a summary that mixed up two of them would show it.
TEST_F(CompositeTest, TheSummaryNamesEachStepsOwnValues)
{
    gIdouX = 1;
    gIdouY = 2;
    gIdouZ = 3;
    gRotateX = 0;
    gRotateY = 1;
    gRotateZ = 2;
    gRotateAngle = 45;
    gScaleX = 2;
    gScaleY = 3;
    gScaleZ = 4;
    gTaishoX = 1;
    gTaishoY = 2;
    gTaishoZ = 3;
    EXPECT_EQ(CompositeSummaryLines(u"TRSI"),
              (std::vector<std::u16string>{u"平行移動( 1, 2, 3)", u"回転移動( 0, 1, 2)  45°",
                                           u"拡大縮小( 2, 3, 4)", u"対称移動( 1, 2, 3)"}));
}

// Each move of its own values, so that a letter running another's move would show.
TEST_F(CompositeTest, TheMenusMovesRunByTheirLettersWithTheirStoredValues)
{
    // Each move is stored together with a count of its own. RunComposite uses the stored values
    // and leaves the count aside, since gNrepeat alone says how often the word is run.
    StoreLessonMove({VectorTranslation{1, 2, 0}, 3});
    StoreLessonMove({CentreRotation{1, 1, 0, 90, 0, 0, 1}, 2});
    StoreLessonMove({LineReflection{0, 0, 1, 1}, 1});
    StoreLessonMove({PointReflection{0, 0, 0}, 1});
    StoreLessonMove({Dilation{0, 0, 0, 2}, 4});
    gCmd = u"VCLPD";
    gNrepeat = 1;
    RunComposite(drawPass);
    ASSERT_EQ(drawn.size(), 1u);
    // (1, 0) → (2, 2) → (0, 2) → (2, 0) → (-2, 0) → (-4, 0); each once, whatever its count.
    ExpectNear(drawn[0], -4, 0);
    const std::vector<std::u16string> lines = {
        u"平行移動( 1, 2, 0)", u"回転移動 中心( 1, 1, 0)  90°", u"対称移動 直線( 0, 0)-( 1, 1)",
        u"点対称移動 中心( 0, 0, 0)", u"拡大縮小 中心( 0, 0, 0) 倍率 2"};
    // The letters are given backwards, yet the lines keep the order V, C, L, P, D. The 3 asks for
    // the form used in space.
    EXPECT_EQ(CompositeLessonLines(u"DPLCV", 3), lines);
    EXPECT_TRUE(CompositeSummaryLines(gCmd).empty());

    // gNrepeat is still 1 and the figure stays where the first run left it, at (-4, 0). Lower case
    // runs the same moves but gives no report lines.
    gCmd = u"vcl pd";
    RunComposite(drawPass);
    ExpectNear(gChouten[0], 6, 0); // (-4, 0) → (-3, 2) → (0, -3) → (-3, 0) → (3, 0) → (6, 0)
    EXPECT_TRUE(CompositeLessonLines(gCmd, 3).empty());
}

// In the plane the letters run the moves as the 2D dialogs do: z and the axis left out of what
// 3D stored, a turn in its stored direction, the lines in the plane's form.
TEST_F(CompositeTest, InThePlaneTheLettersRunTheMovesAsThe2DDialogsDo)
{
    StoreLessonMove(LessonMoveOf(LessonMove::CentreRotation, {0, 0, 0, 90, 0, 0, 1, 1},
                                 ReportForm{.plane = true, .clockwise = true}));
    // This replaces the centre, angle and axis but leaves the clockwise direction stored just
    // before. In the plane the 5 and the x axis must drop out; used as they stand, they would take
    // the vertex out of the plane.
    StoreLessonMove({CentreRotation{0, 0, 5, 90, 1, 0, 0}, 1}); // in 3D, the direction kept
    StoreLessonMove({LineReflection{3, 0, 3, 1}, 1});
    gCmd = u"CL";
    gNrepeat = 1;
    // The last argument is the dimension: 2 makes the letters run in the plane's form.
    RunComposite(drawPass, {}, 2);
    // (1, 0) turned clockwise about the origin: (0, -1); mirrored in x = 3: (6, -1).
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0], 6, -1);
    EXPECT_EQ(CompositeLessonLines(gCmd, 2),
              (std::vector<std::u16string>{u"回転移動 中心(0, 0) 時計回り 90°",
                                           u"対称移動 直線(3, 0)-(3, 1)"}));
}

TEST_F(CompositeTest, StartClearsTheCommandAndRunsOnePass)
{
    gCmd = u"TR";
    gNrepeat = 5;
    StartCompositeParameters();
    EXPECT_EQ(gCmd, u"");
    EXPECT_EQ(gNrepeat, 1);
}

// Says which step's parameters a row spoils; the other steps keep their start values and succeed.
enum class Refused { Translation, Scaling, Reflection };

// One command with a refused step, and what must be seen of it: the number of messages, the
// position at each drawn pass, the final position and the summary. drawnX and finalX are separate
// because the figure can move in passes that are not drawn.
struct RefusedRow {
    const char* name;
    Refused
        refused; // its parameters set to the refused values: (0, 0, 0), (1, 1, 1), axis (0, 0, 0)
    const char* cmd;
    int passes;
    int messages; // each refused step shows its message every time it is reached
    std::vector<float> drawnX; // the first vertex, starting at x = 1, at each drawn pass
    float finalX;
    std::vector<std::u16string> summary;
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

class RefusedStep : public CompositeTest, public ::testing::WithParamInterface<RefusedRow> {};

// A pass is drawn only when its last step succeeded; earlier steps of the pass still count.
TEST_P(RefusedStep, ShowsItsMessageInEachPassAndDrawsOnlyPassesEndingWell)
{
    const RefusedRow& r = GetParam();
    // The scripted boxes must exist before RunComposite, so that its messages are recorded here.
    ScriptedMessageBoxes boxes;
    std::u16string message;
    switch (r.refused) {
    case Refused::Translation:
        // Clearing x is enough, as y and z of the start shift are already 0.
        gIdouX = 0;
        message = std::u16string(u"移動量が x=0,y=0,z=0 です。");
        break;
    case Refused::Scaling:
        gScaleX = gScaleY = gScaleZ = 1;
        message = std::u16string(u"拡大率が x=1,y=1,z=1 です。");
        break;
    case Refused::Reflection:
        gTaishoX = gTaishoY = gTaishoZ = 0;
        message = std::u16string(u"軸ベクトルが不正です。");
        break;
    }
    gCmd = AsciiText(r.cmd);
    gNrepeat = static_cast<int16_t>(r.passes);
    RunComposite(drawPass);
    // Exactly this many copies of one text: a message from another step, or an extra one, would
    // fail the comparison.
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>(r.messages, message));
    ASSERT_EQ(drawn.size(), r.drawnX.size());
    for (size_t i = 0; i < drawn.size(); ++i) ExpectNear(drawn[i], r.drawnX[i], 0);
    ExpectNear(gChouten[0], r.finalX, 0);
    // The summary is built from the letters and the stored values, so a refused step is still
    // listed.
    EXPECT_EQ(CompositeSummaryLines(gCmd), r.summary);
}

// TT over three passes reaches the refused step six times. TS shifts x from 1 to 2 to 3 but draws
// nothing, because the refused S ends each pass; ST has the same refusals, yet ends each pass with
// a good shift and is drawn at 2 and 3.
INSTANTIATE_TEST_SUITE_P(Table, RefusedStep,
                         ::testing::Values(RefusedRow{"zero_translation_once_per_pass",
                                                      Refused::Translation,
                                                      "T",
                                                      3,
                                                      3,
                                                      {},
                                                      1,
                                                      {std::u16string(u"平行移動( 0, 0, 0)")}},
                                           RefusedRow{"zero_translation_twice_per_pass",
                                                      Refused::Translation,
                                                      "TT",
                                                      3,
                                                      6,
                                                      {},
                                                      1,
                                                      {std::u16string(u"平行移動( 0, 0, 0)")}},
                                           RefusedRow{"scaling_of_one_after_a_translation",
                                                      Refused::Scaling,
                                                      "TS",
                                                      2,
                                                      2,
                                                      {},
                                                      3,
                                                      {std::u16string(u"平行移動( 1, 0, 0)"),
                                                       std::u16string(u"拡大縮小( 1, 1, 1)")}},
                                           RefusedRow{"scaling_of_one_before_a_translation",
                                                      Refused::Scaling,
                                                      "ST",
                                                      2,
                                                      2,
                                                      {2, 3},
                                                      3,
                                                      {std::u16string(u"平行移動( 1, 0, 0)"),
                                                       std::u16string(u"拡大縮小( 1, 1, 1)")}},
                                           RefusedRow{"zero_reflection_axis",
                                                      Refused::Reflection,
                                                      "I",
                                                      2,
                                                      2,
                                                      {},
                                                      1,
                                                      {std::u16string(u"対称移動( 0, 0, 0)")}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
