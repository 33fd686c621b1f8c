/*
 * Checks that a chain of moves, folded into one affine map, is recognised as a single named move,
 * and that the formula panel reports that move after each command. The table test folds its moves
 * with Chain and hands the map to AsOneMove, so it needs no figure or panel. The panel tests work
 * on the program's global state through its own routines: the fixture sets a figure and turns the
 * option on, commands add to a running chain, and the last panel line is compared. A reset or a
 * new or edited figure starts the chain again, while restoring a snapshot brings back an earlier
 * one.
 */
#include "geometry/one_move.h"

#include "geometry/composite.h"
#include "geometry/transform.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/recording_scene.h"
#include "view/display_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Folds the moves from left to right, the first in the list acting first, starting from a default
// Affine as the identity. The order matters: a quarter turn about (2, 1) followed by a shift of
// (1, 0) is a turn about (2.5, 1.5), but with the shift first the centre would be (1.5, 1.5).
Affine Chain(const std::vector<Move>& moves)
{
    Affine f;
    for (const Move& m : moves) f = Then(f, AffineOf(m));
    return f;
}

struct OneMoveRow {
    const char* name;
    int dim;
    std::vector<Move> chain;
    // An empty list is a different answer from nullopt: it means the chain is the identity. That
    // is why the identity rows spell out the empty vector, as bare braces would make the optional
    // itself empty. Two entries stand for a pair such as a glide reflection, in the order they
    // act.
    std::optional<std::vector<Move>> named; // nullopt: no single move
};

class OneMoveTest : public testing::TestWithParam<OneMoveRow> {};

TEST_P(OneMoveTest, NamesTheChainAsItsSingleMove)
{
    const OneMoveRow& row = GetParam();
    EXPECT_EQ(AsOneMove(Chain(row.chain), row.dim), row.named);
}

// A line is given by two of its points, x and y of the first and then of the second, so this is
// the upright line x = 0. The digit in these names is the line's fixed coordinate, and YX is the
// diagonal y = x.
const Move kMirrorX0 = LineReflection{0, 0, 0, 1};
const Move kMirrorX3 = LineReflection{3, 0, 3, 1};
const Move kMirrorY0 = LineReflection{0, 0, 1, 0};
const Move kMirrorYX = LineReflection{0, 0, 1, 1};

// Worked cases: mirrors in x = 0 and x = 3 send x to -x and then to 6 + x, a shift by 6. A mirror
// in y = 0 and a shift by 2 give 2 - y, which leaves y = 1 fixed. Dilations by 2 about 0 and by
// 0.5 about 3 cancel in size and leave x + 1.5. A result has one fixed spelling: a turn about the
// downward axis is written about z with the angle negated, and the centre of a turn about an
// upright axis in space is given at height 0.
INSTANTIATE_TEST_SUITE_P(
    Chains, OneMoveTest,
    testing::Values(
        OneMoveRow{"TwoParallelMirrorsTranslateByTwiceTheirDistance",
                   2,
                   {kMirrorX0, kMirrorX3},
                   {{VectorTranslation{6, 0, 0}}}},
        OneMoveRow{"TheButtonsMirrorsInBothAxesTurnHalfAboutTheOrigin",
                   2,
                   {AxisReflection{1, 0, 0}, AxisReflection{0, 1, 0}},
                   {{CentreRotation{0, 0, 0, 180, 0, 0, 1}}}},
        OneMoveRow{"LineMirrorsInBothAxesTurnHalfAboutTheOrigin",
                   2,
                   {kMirrorY0, kMirrorX0},
                   {{CentreRotation{0, 0, 0, 180, 0, 0, 1}}}},
        OneMoveRow{"ThreePointReflectionsAreOne",
                   2,
                   {PointReflection{0, 0, 0}, PointReflection{1, 1, 0}, PointReflection{2, 2, 0}},
                   {{PointReflection{1, 1, 0}}}},
        OneMoveRow{"AMirrorStaysItself", 2, {kMirrorYX}, {{LineReflection{0, 0, 1, 1}}}},
        OneMoveRow{"AMirrorAndAShiftAcrossItIsAnotherMirror",
                   2,
                   {kMirrorY0, VectorTranslation{0, 2, 0}},
                   {{LineReflection{0, 1, 1, 1}}}},
        OneMoveRow{"AnUprightMirrorIsReadAtItsFoot",
                   2,
                   {kMirrorX0, VectorTranslation{4, 0, 0}},
                   {{LineReflection{2, 0, 2, 1}}}},
        OneMoveRow{"AGlideReflectionAlongTheXAxis",
                   2,
                   {kMirrorY0, VectorTranslation{3, 0, 0}},
                   {{LineReflection{0, 0, 1, 0}, VectorTranslation{3, 0, 0}}}},
        OneMoveRow{"AGlideReflectionAlongASlantedLine",
                   2,
                   {kMirrorYX, VectorTranslation{2, 2, 0}},
                   {{LineReflection{0, 0, 1, 1}, VectorTranslation{2, 2, 0}}}},
        OneMoveRow{"ATurnAndAShiftTurnAboutAnotherCentre",
                   2,
                   {CentreRotation{2, 1, 0, 90, 0, 0, 1}, VectorTranslation{1, 0, 0}},
                   {{CentreRotation{2.5f, 1.5f, 0, 90, 0, 0, 1}}}},
        OneMoveRow{"AClockwiseTurnKeepsItsSign",
                   2,
                   {CentreRotation{2, 1, 0, -90, 0, 0, 1}},
                   {{CentreRotation{2, 1, 0, -90, 0, 0, 1}}}},
        OneMoveRow{"FourQuarterTurnsAreTheIdentity",
                   2,
                   {CentreRotation{2, 1, 0, 90, 0, 0, 1}, CentreRotation{2, 1, 0, 90, 0, 0, 1},
                    CentreRotation{2, 1, 0, 90, 0, 0, 1}, CentreRotation{2, 1, 0, 90, 0, 0, 1}},
                   {std::vector<Move>{}}},
        OneMoveRow{"AMoveAndItsUndoingAreTheIdentity",
                   2,
                   {VectorTranslation{3, -2, 0}, VectorTranslation{-3, 2, 0}},
                   {std::vector<Move>{}}},
        OneMoveRow{"ADilationAndATurnAboutOneCentre",
                   2,
                   {Dilation{1, -1, 0, 2}, CentreRotation{1, -1, 0, 90, 0, 0, 1}},
                   {{Dilation{1, -1, 0, 2}, CentreRotation{1, -1, 0, 90, 0, 0, 1}}}},
        OneMoveRow{"ADilationWithAHalfTurnIsANegativeFactor",
                   2,
                   {Dilation{1, 1, 0, 2}, PointReflection{1, 1, 0}},
                   {{Dilation{1, 1, 0, -2}}}},
        OneMoveRow{"ADilationAndAMirrorThroughItsCentre",
                   2,
                   {Dilation{0, 0, 0, 3}, kMirrorYX},
                   {{Dilation{0, 0, 0, 3}, LineReflection{0, 0, 1, 1}}}},
        OneMoveRow{"DilationsFromTwoCentresMeetAtANewOne",
                   2,
                   {Dilation{0, 0, 0, 2}, Dilation{3, 0, 0, 0.5f}},
                   {{VectorTranslation{1.5f, 0, 0}}}},
        OneMoveRow{
            "ScalingPerAxisIsTheButtonsScaling", 2, {Scaling{2, 3, 1}}, {{Scaling{2, 3, 1}}}},
        OneMoveRow{"ScalingPerAxisAndAShiftIsNoSingleMove",
                   2,
                   {Scaling{2, 3, 1}, VectorTranslation{1, 0, 0}},
                   std::nullopt},
        OneMoveRow{
            "ATurnOutOfThePlaneIsNoMoveOfThePlane", 2, {AxisRotation{90, 1, 0, 0}}, std::nullopt},
        OneMoveRow{"InSpaceATurnAboutTheXAxis",
                   3,
                   {AxisRotation{90, 1, 0, 0}},
                   {{CentreRotation{0, 0, 0, 90, 1, 0, 0}}}},
        OneMoveRow{"InSpaceATurnAboutTheDownwardAxisReadsClockwiseAboutZ",
                   3,
                   {AxisRotation{90, 0, 0, -1}},
                   {{CentreRotation{0, 0, 0, -90, 0, 0, 1}}}},
        OneMoveRow{"InThePlaneATurnAboutTheDownwardAxisIsClockwise",
                   2,
                   {AxisRotation{90, 0, 0, -1}},
                   {{CentreRotation{0, 0, 0, -90, 0, 0, 1}}}},
        OneMoveRow{"InSpaceTheButtonsMirrorsMakeAHalfTurnAboutZ",
                   3,
                   {AxisReflection{1, 0, 0}, AxisReflection{0, 1, 0}},
                   {{CentreRotation{0, 0, 0, 180, 0, 0, 1}}}},
        OneMoveRow{"InSpaceATurnAboutAShiftedAxis",
                   3,
                   {CentreRotation{2, 1, 5, 90, 0, 0, 1}},
                   {{CentreRotation{2, 1, 0, 90, 0, 0, 1}}}},
        OneMoveRow{"InSpaceAScrewIsNoSingleMove",
                   3,
                   {CentreRotation{2, 1, 0, 90, 0, 0, 1}, VectorTranslation{0, 0, 1}},
                   std::nullopt},
        OneMoveRow{"InSpaceATranslation",
                   3,
                   {VectorTranslation{1, 2, 3}, Translation{1, 0, 0}},
                   {{VectorTranslation{2, 2, 3}}}},
        OneMoveRow{
            "InSpaceAPointReflection", 3, {PointReflection{2, 1, 1}}, {{PointReflection{2, 1, 1}}}},
        OneMoveRow{"InSpaceAPointReflectionAndAShiftMoveTheCentre",
                   3,
                   {PointReflection{0, 0, 0}, VectorTranslation{2, 4, 6}},
                   {{PointReflection{1, 2, 3}}}},
        OneMoveRow{"InSpaceADilation", 3, {Dilation{1, 2, 3, 0.5f}}, {{Dilation{1, 2, 3, 0.5f}}}},
        OneMoveRow{"InSpaceAMirrorKeepsZ", 3, {kMirrorX3}, {{LineReflection{3, 0, 3, 1}}}},
        OneMoveRow{"InSpaceTheIdentity",
                   3,
                   {PointReflection{1, 1, 1}, PointReflection{1, 1, 1}},
                   {std::vector<Move>{}}}),
    [](const testing::TestParamInfo<OneMoveRow>& info) { return std::string(info.param.name); });

// The panel's line after each command, through the program's own routines.
struct OneMovePanelTest : ::testing::Test {
    // Members are built in the order they are declared, so env exists before scene and both before
    // the constructor's body touches the figure; they are destroyed in reverse.
    CoreEnv env;
    RecordingScene scene;

    // Runs afresh before each test. With gDim at 2 the expected lines show points and shifts as
    // pairs, and the panel adds its "=" line only because oneMove is switched on here.
    OneMovePanelTest()
    {
        SetFigure({{0, 0}, {1, 0}, {0, 1}}, "ABCA");
        gDim = 2;
        lessonAids.oneMove = true;
    }
    // Needs at least one line in the panel, as back() on an empty list is undefined, so it is
    // called only after a command has reported.
    static std::u16string LastLine() { return PanelLines().back(); }
};

TEST_F(OneMovePanelTest, EachCommandAddsTheMoveFromTheFigureAsRead)
{
    // The expected words are Japanese school terms: 対称移動 is a reflection, 平行移動 a translation and
    // もとの位置 the original position.
    RepeatLessonMove(1, LineReflection{0, 0, 0, 1});
    EXPECT_EQ(LastLine(), u"= 対称移動 直線(0, 0)-(0, 1)");
    RepeatLessonMove(1, LineReflection{3, 0, 3, 1});
    // The line names the whole chain and not the latest command: the second mirror alone would be
    // a reflection, but together the two shift by 6.
    EXPECT_EQ(LastLine(), u"= 平行移動(6, 0)");
    // The buttons' steps count as well: a translation back by (-6, 0) returns to the start.
    StoreStep(Translation{-6, 0, 0}, 1);
    // Carries out the step stored just before, so the total becomes 6 - 6 = 0 and the panel
    // reports the original position.
    RepeatTranslation();
    EXPECT_EQ(LastLine(), u"= もとの位置");
}

TEST_F(OneMovePanelTest, TheCompositeAndTheButtonsReflectionAreReadAsTheyMove)
{
    // The step, the command text and the repeat count are set first because the run takes no
    // arguments. Two passes of the same mirror cancel out.
    StoreStep(AxisReflection{1, 0, 0});
    gCmd = u"I";
    gNrepeat = 2;
    RunCompositeSequence();
    EXPECT_EQ(LastLine(), u"= もとの位置");
    HalfTurnY(); // the reflection dialog's own sign change, then its report
    ReportReflection();
    // The reflection is reported alone because the two passes before it had brought the chain back
    // to the identity.
    EXPECT_EQ(LastLine(), u"= 対称移動 直線(0, 0)-(0, 1)");
}

TEST_F(OneMovePanelTest, ResetAndReadingStartAgainAndUndoPutsTheChainBack)
{
    RepeatLessonMove(1, VectorTranslation{3, -2, 0});
    // Taken while the chain stands at (3, -2), before the next shift makes it (4, -2).
    const ProgramSnapshot moved = TakeSnapshot();
    RepeatLessonMove(1, VectorTranslation{1, 0, 0});
    EXPECT_EQ(LastLine(), u"= 平行移動(4, -2)");
    RestoreSnapshot(moved);
    RepeatLessonMove(1, VectorTranslation{0, 1, 0});
    // The restored (3, -2) plus (0, 1). Had the snapshot left the chain out, the shift undone
    // would still count and the line would read (4, -1).
    EXPECT_EQ(LastLine(), u"= 平行移動(3, -1)");

    ScriptedMessageBoxes boxes;
    // The answer has to be queued before ResetFigure runs, so that it is there when the question
    // comes.
    boxes.Then(MsgAnswer::Yes);
    ResetFigure();
    RepeatLessonMove(1, VectorTranslation{0, 1, 0});
    // Only the new shift counts; without a fresh start the total would be (3, 0).
    EXPECT_EQ(LastLine(), u"= 平行移動(0, 1)");
    ShowNewFigure(u"三角形");
    RepeatLessonMove(1, VectorTranslation{2, 0, 0});
    // Again the chain is fresh, as keeping the earlier (0, 1) would give (2, 1).
    EXPECT_EQ(LastLine(), u"= 平行移動(2, 0)");
    ShowEditedFigure(); // the editor's ＯＫ: the figure counts as read
    RepeatLessonMove(1, VectorTranslation{0, 3, 0});
    EXPECT_EQ(LastLine(), u"= 平行移動(0, 3)");
}

TEST_F(OneMovePanelTest, OffTheCommandsPrintOnlyTheirOwnLines)
{
    lessonAids.oneMove = false;
    RepeatLessonMove(1, VectorTranslation{3, -2, 0});
    // With the option on, the last line would be the one beginning with "="; here it is the move's
    // own report.
    EXPECT_EQ(PanelLines().back(), Report(VectorTranslation{3, -2, 0}));
}

TEST_F(OneMovePanelTest, ARefusedMoveChangesNothing)
{
    RepeatLessonMove(1, VectorTranslation{1, 0, 0});
    // Put in place before the refused move so that its message goes to the fake and no real box
    // waits for a click.
    ScriptedMessageBoxes boxes;
    RepeatLessonMove(1, Dilation{0, 0, 0, 1}); // refused: a factor of 1
    RepeatLessonMove(1, VectorTranslation{1, 0, 0});
    // The two accepted shifts add up to (2, 0), with the refused dilation between them leaving no
    // trace.
    EXPECT_EQ(LastLine(), u"= 平行移動(2, 0)");
}

} // namespace
