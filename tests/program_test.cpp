// The program's routines over the core's state, on recorded pictures: the run of a step at the
// pace, the undo history of a front end that keeps its own, and the names of its entries.
#include "geometry/curriculum.h"
#include "geometry/lesson_moves.h"
#include "geometry/move.h"
#include "geometry/random_choice.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/forms.h"
#include "program/history.h"
#include "program/main_routines.h"
#include "program/preferences.h"
#include "program/program_snapshot.h"
#include "program/run_control.h"
#include "program/seed_text.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/memory_store.h"
#include "support/recording_scene.h"
#include "text/string_ops.h"
#include "view/display_state.h"
#include "view/projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Gives each test a right triangle with its first vertex at the origin and a scene that records
// what is drawn and how long a run pauses. The figure lives in globals, so gChouten[0].x reads
// directly as the sum of the x translations made so far. The environment is declared first and so
// is built before the scene and before the constructor's body sets the figure.
struct ProgramTest : ::testing::Test {
    CoreEnv env;
    RecordingScene scene;

    ProgramTest()
    {
        // Three vertices, with A named again at the end of the wire to close the triangle.
        SetFigure({{0, 0}, {1, 0}, {0, 1}}, "ABCA");
        SetCurrentPace(Pace::Fast);
    }
    // The pace is global state that outlives the fixture, so a test that slowed it must not pass
    // that on to the next one.
    ~ProgramTest() override { SetCurrentPace(Pace::Fast); }

    // Runs a translation by (dx, dy, 0) as a front end records it; true when recorded.
    bool Step(History& h, float dx, float count = 1, float dy = 0)
    {
        // The snapshot has to be taken before the step is stored, as it is the state an undo goes
        // back to. Record takes it over by move, so it is not used afterwards.
        ProgramSnapshot before = TakeSnapshot();
        StoreStep(Translation{dx, dy, 0}, count);
        // The number of steps really run goes into the entry's text, so a run stopped by Esc is
        // named by what it did and not by what was asked for.
        const int done = RepeatTranslation();
        return h.Record(StepEntryText(u"平行移動", done), EntryKind::Other, std::move(before));
    }
};

TEST_F(ProgramTest, ARunPausesByThePaceAfterEachStepAndEscStopsItAfterTheCurrentOne)
{
    SetCurrentPace(Pace::Slow);
    StoreStep(Translation{1, 0, 0}, 3);
    EXPECT_EQ(RepeatTranslation(), 3);
    // Three steps give three equal pauses, so there is one after the last step too. The round
    // brackets matter: with braces this would be a vector of two numbers.
    EXPECT_EQ(scene.pauses, std::vector<int>(3, PauseMilliseconds(Pace::Slow)));
    // A run that has ended leaves the depth at 0, whether it finished or was stopped.
    EXPECT_EQ(scene.runDepth, 0);
    EXPECT_EQ(gChouten[0].x, 3);

    scene.pauses.clear();
    // Pauses are counted from 0, so 1 means the second pause. Two of the three stored steps are
    // done by then, which takes x from 3 to 5.
    scene.escAtPause = 1; // Esc after the second step
    EXPECT_EQ(RepeatTranslation(), 2);
    EXPECT_EQ(gChouten[0].x, 5);
    EXPECT_EQ(scene.runDepth, 0);

    SetCurrentPace(Pace::Fast);
    scene.pauses.clear();
    // With -1 no pause matches, so Esc is not pressed in this run and its three steps go through.
    // At the fast pace no pause is recorded either.
    scene.escAtPause = -1;
    EXPECT_EQ(RepeatTranslation(), 3);
    EXPECT_TRUE(scene.pauses.empty());
}

TEST_F(ProgramTest, UndoAndRedoPutBackFigurePicturesAndPanelWithoutRunningAgain)
{
    History h;
    RedrawAll();
    // Counted after the redraw and before the first step, so that the undo back to the start can
    // be checked against the picture as well as the figure.
    const std::size_t drawnAtStart = scene.cood.List().Count();
    // The two steps take x from 0 to 2 and then to 3. Undoing them one at a time must show 2 and
    // then 0.
    Step(h, 2);
    Step(h, 1);
    ASSERT_EQ(h.Count(), 2);
    EXPECT_EQ(h.UndoText(), u"平行移動 ×1");
    const std::vector<std::u16string> panelAfter = PanelLines();

    h.Undo();
    EXPECT_EQ(gChouten[0].x, 2);
    h.Undo();
    EXPECT_EQ(gChouten[0].x, 0);
    EXPECT_EQ(scene.cood.List().Count(), drawnAtStart);
    EXPECT_TRUE(PanelLines().empty());
    EXPECT_FALSE(h.CanUndo());
    EXPECT_EQ(h.RedoText(), u"平行移動 ×1");

    // Index 2 lies after both entries, so this one call redoes the two together. The panel is
    // compared with the lines saved before the undo, since running the steps again could have
    // added lines of its own.
    h.SetIndex(2);
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(PanelLines(), panelAfter);

    // A new command after an undo drops the entry undone.
    h.Undo();
    // The undo above left x at 2, so a step of 5 gives 7. The new entry takes the place of the
    // undone one, which keeps the count at 2 and leaves nothing to redo.
    Step(h, 5);
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(gChouten[0].x, 7);
    EXPECT_FALSE(h.CanRedo());
}

TEST_F(ProgramTest, ACommandThatChangedNothingIsDroppedAndTheOldestEntryGoesPastTheLimit)
{
    History h;
    // The snapshot is taken at the moment of recording, so the state before and after are the same
    // and there is nothing to undo.
    EXPECT_FALSE(h.Record(u"表示", EntryKind::Other, TakeSnapshot()));
    // One step more than the history holds, each moving x by 1. The first entry falls out, and
    // with it the way back to x = 0.
    for (int i = 0; i < History::kLimit + 1; ++i) Step(h, 1);
    EXPECT_EQ(h.Count(), History::kLimit);
    EXPECT_EQ(h.Index(), History::kLimit);
    h.SetIndex(0);
    EXPECT_EQ(gChouten[0].x, 1); // the state after the first step, now the oldest kept
}

TEST_F(ProgramTest, RowsSinceTheLastReadAndReplayRedoesThemAtThePace)
{
    // The history built here is a step, a read of a new figure and two more steps. Following the
    // first vertex, x is 1 after the first step, 5 after the read, 7 after the step of 2 and 13
    // after the two steps of 3.
    History h;
    Step(h, 1);
    ProgramSnapshot before = TakeSnapshot();
    // The read replaces the figure itself, so the snapshot above has to come before it, just as
    // with a step.
    SetFigure({{5, 5}, {6, 5}}, "AB");
    ShowNewFigure(u"家");
    // The kind ReadsFigure marks this entry as the last read; the steps are recorded as Other and
    // do not move that mark.
    h.Record(ListReadText(u"家"), EntryKind::ReadsFigure, std::move(before));
    Step(h, 2);
    Step(h, 3, 2);
    EXPECT_EQ(h.Rows(), (std::vector<std::u16string>{u"平行移動 ×1", u"読み込み 家", u"平行移動 ×1",
                                                     u"平行移動 ×2"}));
    // The read itself is left out, and so is the step before it, because that step acted on
    // another figure.
    EXPECT_EQ(h.RowsSinceLastRead(), (std::vector<std::u16string>{u"平行移動 ×1", u"平行移動 ×2"}));
    ASSERT_NE(h.LastRead(), nullptr);
    EXPECT_EQ(h.LastRead()->text, u"読み込み 家");
    h.Undo();
    h.Undo();
    // The two undone steps no longer count as rows since the read, although they can still be
    // redone. The history now stands just after the read, at index 2.
    EXPECT_EQ(h.RowsSinceLastRead(), std::vector<std::u16string>{});

    SetCurrentPace(Pace::Normal);
    scene.pauses.clear();
    // Two rows are replayed and the index is 2 again, so the replay must have begun at index 0. It
    // ends on the state it started from, with x at 5 as the figure was read.
    EXPECT_EQ(ReplayHistory(h), 2);
    EXPECT_EQ(h.Index(), 2);
    EXPECT_EQ(scene.pauses.size(), 2u); // before the first row and between the two
    EXPECT_EQ(gChouten[0].x, 5);

    h.SetIndex(0);
    scene.pauses.clear();
    // A replay started at index 0 still has rows to run. The first pause comes before the first
    // row, so the pause numbered 1 falls between the first row and the second, and one row has
    // been redone by then.
    scene.escAtPause = 1; // Esc after the first row
    EXPECT_EQ(ReplayHistory(h), 1);
}

TEST_F(ProgramTest, EachRecordedStepOfThePupilsCountsAndTheSuccessBelongsToTheStepThatMadeIt)
{
    // Catches the messages the program would show, so the test can tell when and how often the
    // success is announced.
    ScriptedMessageBoxes boxes;
    History h;
    EXPECT_FALSE(ScoreRecordedEntry(h)); // no exercise runs
    // The exercise is made by random choices. A fixed seed makes it the same in each run of the
    // test.
    SeedChoices(7);
    // Starting an exercise is recorded like any other command, with the state before it, so that
    // it can be undone as well.
    ProgramSnapshot before = TakeSnapshot();
    ASSERT_TRUE(StartExercise(ExerciseKind::Translation));
    h.Record(ExerciseEntryText(ExerciseKind::Translation), EntryKind::Exercise, std::move(before));
    ASSERT_EQ(CurrentExercise().moves.size(), 1u);
    // The move is copied, since the later steps and undos change the state that the exercise is
    // kept in.
    const ExerciseMove m = CurrentExercise().moves[0];
    // The steps below use m.a and m.b as the x and y of a translation, which holds only for a move
    // of this type.
    ASSERT_EQ(m.type, ExerciseMove::Type::Vector);

    // One unit too far, then back: two steps.
    ASSERT_TRUE(Step(h, m.a + 1, 1, m.b));
    EXPECT_FALSE(ScoreRecordedEntry(h));
    EXPECT_EQ(CurrentExercise().steps, 1);
    // Going back by 1 makes the x translations add up to m.a + 1 - 1 = m.a, which puts the figure
    // on the target in the second step.
    ASSERT_TRUE(Step(h, -1));
    // The step itself announces nothing. The message comes only when the recorded entry is scored,
    // so Record has to be called before ScoreRecordedEntry.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(ScoreRecordedEntry(h));
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{u"できました！ 2 手"});
    EXPECT_EQ(PanelLines().back(), u"できました！ 2 手");

    // The entry holds the count and the line: an undo and a redo put them back.
    h.Undo();
    // The solved mark and the step count were added after the entry was recorded, yet they belong
    // to that entry: undoing it takes both away and leaves the one step before.
    EXPECT_FALSE(CurrentExercise().solved);
    EXPECT_EQ(CurrentExercise().steps, 1);
    h.Redo();
    EXPECT_TRUE(CurrentExercise().solved);
    EXPECT_EQ(PanelLines().back(), u"できました！ 2 手");
    // Solved once, announced once.
    ASSERT_TRUE(Step(h, 1));
    // This step is made after the exercise was solved, so scoring it reports no success and the
    // number of boxes stays at 1.
    EXPECT_FALSE(ScoreRecordedEntry(h));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// The task stays on top of the panel through every drawing until the exercise ends; a step that
// misses says how many vertices are still off, one that reaches the target says so instead.
TEST_F(ProgramTest, TheTaskStaysOnThePanelAndAMissTellsHowManyVerticesAreOff)
{
    ScriptedMessageBoxes boxes;
    History h;
    // The same seed as above, so the target is again the same in each run.
    SeedChoices(7);
    ProgramSnapshot before = TakeSnapshot();
    ASSERT_TRUE(StartExercise(ExerciseKind::Translation));
    h.Record(ExerciseEntryText(ExerciseKind::Translation), EntryKind::Exercise, std::move(before));
    // These two lines are what the panel has to begin with for as long as the exercise runs: its
    // title and what to do.
    const std::vector<std::u16string> task = {u"練習問題: 平行移動",
                                              u"灰色の図形にぴったり重ねましょう。"};
    EXPECT_EQ(PanelLines(), task);
    const ExerciseMove m = CurrentExercise().moves.at(0);

    // Every vertex one unit too far: three off, the task above the step's line.
    ASSERT_TRUE(Step(h, m.a + 1, 1, m.b));
    EXPECT_FALSE(ScoreRecordedEntry(h));
    std::vector<std::u16string> lines = PanelLines();
    // Two lines of the task, one line for the step and one for the miss make four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::u16string>(lines.begin(), lines.begin() + 2), task);
    EXPECT_EQ(lines[3], u"あと 3 個の頂点");
    // A change that leaves them off counts as much; then only C left off, as the editor might.
    gChouten[2].y += 1;
    // CountExerciseStep is called directly, without a history entry, as the figure was changed
    // through the globals and not by a recorded step. C has moved, but the three vertices are all
    // still off the target.
    EXPECT_FALSE(CountExerciseStep());
    EXPECT_EQ(PanelLines().back(), u"あと 3 個の頂点");
    // The figure is put exactly on the target first, so that moving C up by 1 leaves one vertex
    // off and the count in the message drops from 3 to 1.
    SetCurrentFigure(Figure{CurrentExercise().target, 3, gWire});
    gChouten[2].y += 1;
    EXPECT_FALSE(CountExerciseStep());
    EXPECT_EQ(PanelLines().back(), u"あと 1 個の頂点");
    // A miss is told on the panel alone; no box may open for it.
    EXPECT_TRUE(boxes.Texts().empty());

    // 表示 draws afresh: the task again, then nothing of the last step.
    RedrawAll();
    EXPECT_EQ(PanelLines(), task);
    // Once the exercise ends, the task is gone.
    StopExercise();
    // After the exercise the panel is empty even without a redraw in between, so stopping has to
    // clear the task itself.
    EXPECT_TRUE(PanelLines().empty());
}

TEST_F(ProgramTest, ThePaceAndTheAidsAreKeptAsTheDesktopsPreferencesWriteThem)
{
    SetCurrentPace(Pace::Slow);
    // The aids are a global too. Starting from the defaults makes sure that joinPoints, set on the
    // next line, is the one aid written as true.
    lessonAids = LessonOptions{};
    lessonAids.joinPoints = true;
    // The order of the pairs is part of what is checked, with the pace first as a digit and the
    // aids after it as true or false.
    EXPECT_EQ(PreferenceTexts(), (std::vector<PreferenceText>{{"pace", "2"},
                                                              {"joinPoints", "true"},
                                                              {"primeNames", "false"},
                                                              {"showPeriod", "false"},
                                                              {"oneMove", "false"},
                                                              {"moreTurns", "false"},
                                                              {"showMotion", "false"},
                                                              {"previewMove", "false"},
                                                              {"grid", "false"},
                                                              {"wideView", "false"}}));
    // One stored preference with the pace and the primeNames aid expected after reading it.
    struct Row {
        const char* key;
        const char* value;
        Pace pace;
        bool primeNames;
    };
    // Each row starts from the slow pace, so a row that expects Fast shows that the text was
    // refused and replaced: 3 is out of range, 1x is not wholly a number, and an empty text is no
    // number. An aid is on only for the exact word true. The unknown key zoom changes neither
    // value.
    const Row rows[] = {
        {"pace", "1", Pace::Normal, false},       {"pace", "0", Pace::Fast, false},
        {"pace", "2", Pace::Slow, false},         {"pace", "3", Pace::Fast, false},
        {"pace", "1x", Pace::Fast, false},        {"pace", "", Pace::Fast, false},
        {"primeNames", "true", Pace::Slow, true}, {"primeNames", "yes", Pace::Slow, false},
        {"zoom", "true", Pace::Slow, false},
    };
    for (const Row& r : rows) {
        SetCurrentPace(Pace::Slow);
        lessonAids = LessonOptions{};
        RestorePreference(r.key, r.value);
        EXPECT_EQ(CurrentPace(), r.pace) << r.key << "=" << r.value;
        EXPECT_EQ(lessonAids.primeNames, r.primeNames) << r.key << "=" << r.value;
        // Reading some other key must not switch on an aid it does not name.
        EXPECT_FALSE(lessonAids.joinPoints) << r.key << "=" << r.value;
    }
    // The aids are put back to their defaults, as they would otherwise be carried into the tests
    // that follow.
    lessonAids = LessonOptions{};
}

TEST_F(ProgramTest, TheGridAndTheWideViewAreKeptAsTheAidsAre)
{
    SetGridShown(true);
    const std::vector<PreferenceText> texts = PreferenceTexts();
    // The grid and the wide view are the last two pairs, which is why they are looked up from the
    // end.
    EXPECT_EQ(texts[texts.size() - 2], (PreferenceText{"grid", "true"}));
    EXPECT_EQ(texts.back(), (PreferenceText{"wideView", "false"}));
    RestorePreference("grid", "false");
    RestorePreference("wideView", "true");
    EXPECT_FALSE(GridShown());
    EXPECT_TRUE(WideView());
    // The wide view halves the scale from 16 pixels a unit to 8, so twice the length fits along
    // each side of the same picture.
    EXPECT_EQ(PixelsPerUnit(), 8);
    // A text that is neither true nor false turns the view off instead of leaving it as it was.
    RestorePreference("wideView", "yes");
    EXPECT_FALSE(WideView());
    EXPECT_EQ(PixelsPerUnit(), 16);
    StartDisplayState();
}

// A seed text with the number it stands for; an empty optional means that the text is refused.
struct SeedRow {
    const char* name;
    const char16_t* text;
    std::optional<std::uint32_t> seed;
};
void PrintTo(const SeedRow& row, std::ostream* os) { *os << row.name; }

class SeedTexts : public ::testing::TestWithParam<SeedRow> {};

// The same texts as Qt's toUInt takes for --seed, so the page's address takes what the command
// line takes.
TEST_P(SeedTexts, AreReadAsTheCommandLineReadsThem)
{
    EXPECT_EQ(SeedFromText(GetParam().text), GetParam().seed);
}

// The rows mark the borders of the rule. 4294967295 is the largest 32-bit value and one more is
// refused, not wrapped round to 0. Blanks are dropped at the ends but not inside, a plus sign is
// taken, and a minus is refused even before 0. Leading zeros do not count against the size.
// Full-width digits and the ideographic blank are refused, though the dialogs' number boxes do
// read full-width digits.
INSTANTIATE_TEST_SUITE_P(
    Seed, SeedTexts,
    ::testing::Values(
        SeedRow{"plain", u"42", 42u}, SeedRow{"zero", u"0", 0u},
        SeedRow{"largest", u"4294967295", 4294967295u}, SeedRow{"blanks_around", u" \t42\r\n", 42u},
        SeedRow{"plus", u"+42", 42u}, SeedRow{"leading_zeros", u"00000000000000000000042", 42u},
        SeedRow{"too_large", u"4294967296", std::nullopt},
        SeedRow{"far_too_large", u"99999999999999999999", std::nullopt},
        SeedRow{"negative", u"-1", std::nullopt}, SeedRow{"minus_zero", u"-0", std::nullopt},
        SeedRow{"hex", u"0x10", std::nullopt}, SeedRow{"exponent", u"1e3", std::nullopt},
        SeedRow{"full_width", u"４２", std::nullopt},
        SeedRow{"ideographic_blank", u"\u300042", std::nullopt},
        SeedRow{"inner_blank", u"4 2", std::nullopt}, SeedRow{"plus_blank", u"+ 42", std::nullopt},
        SeedRow{"plus_alone", u"+", std::nullopt}, SeedRow{"empty", u"", std::nullopt},
        SeedRow{"blank", u" ", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The message carries both the refused text and the name of the option, so the same wording serves
// wherever a seed can be given.
TEST(SeedText, ARefusalNamesTheTextAndWhereItWasGiven)
{
    EXPECT_EQ(BadSeedText(u"abc", u"--seed"),
              u"abc は使えません。--seed には 0 から 4294967295 までの整数を指定してください。");
}

// LOAD and a file from elsewhere read alike, show the figure in the mode that fits it and name it
// by its file's title; a damaged one changes nothing.
TEST_F(ProgramTest, AFigureFileOpenedIsShownAndNamedByItsTitle)
{
    // Files are kept in memory under their path, so opening a path needs no real disk.
    MemoryStore store;
    // The first line is the wire; after it each vertex has a line with its name and a line with
    // its three coordinates. There are three vertices and each z is 0, which is why the plane is
    // the mode that fits.
    const std::string kite = "A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 3, 1, 0\r\nC\r\n 2, 3, 0\r\n";
    store.files[u"/user/凧.usd"] = kite;
    // Each row opens the figure in its own way and passes on the callback that selects the display
    // mode. The caption is the last line of the panel: the path or name as it was given, or the
    // old title when the opening failed.
    const struct {
        const char* name;
        std::function<bool(const SelectDisplayMode&)> open;
        bool ok;
        const char16_t* caption;
    } rows[] = {
        {"load", [](const SelectDisplayMode& s) { return OpenFigureFile(u"/user/凧.usd", s); },
         true, u"/user/凧.usd"},
        {"device", [&](const SelectDisplayMode& s) { return OpenFigureBytes(u"凧.usd", kite, s); },
         true, u"凧.usd"},
        {"damaged", [](const SelectDisplayMode& s) { return OpenFigureBytes(u"x.usd", "", s); },
         false, u"前"},
        {"missing", [](const SelectDisplayMode& s) { return OpenFigureFile(u"/user/x.usd", s); },
         false, u"前"},
    };
    for (const auto& r : rows) {
        // Made anew for each row, so the count of boxes at the end belongs to that row alone.
        ScriptedMessageBoxes boxes;
        // The old figure has a single vertex with z = 1, so it differs from the kite in its count
        // and in its mode. A failed opening that touched either would be noticed.
        SetFigure({{0, 0, 1}}, "A");
        ShowNewFigure(u"前");
        CurrentShownFigure() = {2, u"前"};
        const Figure before = CurrentFigure();
        // 0 is not a display mode, so it still being there afterwards shows that the callback was
        // not called.
        int selected = 0;
        EXPECT_EQ(r.open([&](int dim) { selected = dim; }), r.ok) << r.name;
        // The title is the file's name without folder and extension. The list row stays at 2 in
        // both outcomes.
        EXPECT_EQ(CurrentShownFigure(), (ShownFigure{2, r.ok ? u"凧" : u"前"})) << r.name;
        EXPECT_EQ(PanelLines().back(), r.caption) << r.name;
        EXPECT_EQ(selected, r.ok ? 2 : 0) << r.name;
        EXPECT_EQ(gChoutenCount, r.ok ? 3 : 1) << r.name;
        if (!r.ok) { EXPECT_EQ(CurrentFigure(), before) << r.name; }
        // A failure is told in exactly one box, and a success opens none.
        EXPECT_EQ(boxes.Boxes().size(), r.ok ? 0u : 1u) << r.name;
    }
}

TEST(EntryNames, NameTheCommandAsTheMenuShowsIt)
{
    EXPECT_EQ(ListReadText(u"家"), u"読み込み 家");
    // The folder is cut off whichever separator the path uses, / or \, and a name without a folder
    // is left as it is. The extension stays here, unlike in the figure's title.
    EXPECT_EQ(FileReadText(u"/home/a/図形/四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(FileReadText(u"C:\\図形\\四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(FileReadText(u"四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(StepEntryText(u"平行移動( 2, 0, 0)", 3), u"平行移動( 2, 0, 0) ×3");
    // A composite that ran no round is still named with its count, as ×0.
    EXPECT_EQ(CompositeEntryText(u"TR", 0), u"連続変形 TR ×0");
    EXPECT_EQ(ExerciseEntryText(ExerciseKind::Rotation), u"練習問題 回転移動");
    EXPECT_EQ(StopExerciseEntryText(), u"練習をやめる");
    EXPECT_EQ(UndoMenuText(u"元に戻す", true, u"消去"), u"元に戻す: 消去");
    // When there is nothing to undo or redo, the menu shows the bare command with no colon after
    // it.
    EXPECT_EQ(UndoMenuText(u"やり直し", false, u""), u"やり直し");
    EXPECT_EQ(RowsText({u"消去", u"表示"}), u"消去\n表示\n");
    // Rows are joined by line breaks and one more ends the text, so no rows at all still give a
    // single line break.
    EXPECT_EQ(RowsText({}), u"\n");
}

} // namespace

namespace {

TEST(Forms, TheBoxesTextsStoreTheStepAlongTheAxisChosen)
{
    CoreEnv env;
    // The three passes share one environment, so each pass finds the 2.5 which the pass before
    // stored along another axis.
    for (int axis = 0; axis < 3; ++axis) {
        StoreTranslationForm(axis, u"２.5", u"3");
        // The 2 in the text is a full-width digit and is read like an ordinary one.
        EXPECT_EQ((std::array<float, 3>{gIdouX, gIdouY, gIdouZ})[axis], 2.5f) << axis;
        // The sum is 2.5 only if the other two axes were set to 0. Without that the second pass
        // would give 5.
        EXPECT_EQ(gIdouX + gIdouY + gIdouZ, 2.5f) << axis;
        EXPECT_EQ(gIdouCount, 3);
        EXPECT_EQ(RotationAxisTexts(axis)[axis], u"1");
    }
    StoreScalingForm(u"2", u"2.6");
    EXPECT_EQ(gScaleY, 2);
    // The count of 2.6 is rounded to 3 and not cut off to 2.
    EXPECT_EQ(gScaleCount, 3);
}

TEST(Forms, TheCompositeDialogShowsWhatItStored)
{
    CoreEnv env;
    CompositeFormTexts t;
    // The boxes are filled with 1, 2, 3 and so on, so each value tells which box it came from. Box
    // 5 counted from 0 holds 6 and arrives in gRotateZ; box 9 holds 10 and arrives in gTaishoX.
    // Two boxes swapped in storing would show at once.
    for (std::size_t i = 0; i < t.vectors.size(); ++i) t.vectors[i] = DecimalText(i + 1);
    t.angle = u"22";
    t.repeat = u"4";
    t.command = u"TRSI";
    StoreCompositeForm(t);
    EXPECT_EQ(gRotateZ, 6);
    EXPECT_EQ(gTaishoX, 10);
    // Shown by the number-to-text rule, with its blank for the sign.
    const CompositeFormTexts back = CompositeFormStart();
    EXPECT_EQ(back.vectors[0], u" 1");
    EXPECT_EQ(back.vectors[11], u" 12");
    EXPECT_EQ(back.angle, u" 22");
    EXPECT_EQ(back.repeat, u" 4");
    EXPECT_EQ(back.command, u"TRSI");
}

// The angle is shown with the same leading blank for the sign as in the composite dialog. A label
// that stands for no command gives an empty letter, as the last pair shows.
TEST(Forms, TheRotationAngleAndTheCommandLettersComeFromTheCore)
{
    CoreEnv env;
    gRotateAngle = 30;
    EXPECT_EQ(RotationFormAngle(), u" 30");
    const std::pair<const char*, const char16_t*> letters[] = {{"lblCmdI", u"T"},
                                                               {"lblCmdR", u"R"},
                                                               {"lblCmdS", u"S"},
                                                               {"lblCMDTaisho", u"I"},
                                                               {"lblIdouL", u""}};
    for (const auto& [label, letter] : letters)
        EXPECT_EQ(CompositeFormLetter(label), letter) << label;
}

// One kind of move with the texts its dialog opens with, the texts then typed and the run they
// have to give.
struct MoveFormRow {
    const char* name;
    LessonMove kind;
    std::vector<std::u16string> start; // the start values, in the table's order
    std::vector<std::u16string> typed;
    LessonMoveRun read;
};

void PrintTo(const MoveFormRow& row, std::ostream* os) { *os << row.name; }

// Runs the same check for each kind of move in the table below.
class MoveForms : public ::testing::TestWithParam<MoveFormRow> {};

// A dialog shows the stored values and reads its boxes, each one number in any of the forms the
// lenient rule knows, into the move they make, in the table's order, whatever the order of its
// column.
TEST_P(MoveForms, ShowTheStoredValuesAndReadTheBoxes)
{
    // A new environment for each row, as the start texts are compared with the default values of
    // the moves.
    CoreEnv env;
    const MoveFormRow& r = GetParam();
    EXPECT_EQ(LessonMoveFormStart(r.kind), r.start);
    const std::optional<LessonMoveRun> run = ReadLessonMoveForm(r.kind, r.typed).run;
    ASSERT_TRUE(run);
    EXPECT_EQ(*run, r.read);
    StoreLessonMove(*run);
    // The round trip: the stored move is shown as texts again, and reading those has to give the
    // very same run. A value shown with too few digits would fail here.
    EXPECT_EQ(ReadLessonMoveForm(r.kind, LessonMoveFormStart(r.kind)).run, run);
}

// The typed texts mix full-width digits, the kana long mark and other minus signs, exponents and
// blanks. Counts are rounded with halves going to the even number: 2.5 becomes 2 and 3.5 becomes
// 4. A negative count such as -3 is kept as it is.
INSTANTIATE_TEST_SUITE_P(Table, MoveForms,
                         ::testing::Values(MoveFormRow{"vector",
                                                       LessonMove::Vector,
                                                       {u"1", u"0", u"0", u"1"},
                                                       {u"３", u"ー2", u"1e1", u"2.5"},
                                                       {VectorTranslation{3, -2, 10}, 2}},
                                           MoveFormRow{
                                               "centre_rotation",
                                               LessonMove::CentreRotation,
                                               {u"0", u"0", u"0", u"90", u"0", u"0", u"1", u"1"},
                                               {u"2", u"1", u"+0", u"45", u"0", u"0", u"1", u"3.5"},
                                               {CentreRotation{2, 1, 0, 45, 0, 0, 1}, 4}},
                                           MoveFormRow{"line_reflection",
                                                       LessonMove::LineReflection,
                                                       {u"0", u"0", u"1", u"1"},
                                                       {u" ０ ", u"0", u"－1", u"１"},
                                                       {LineReflection{0, 0, -1, 1}, 1}},
                                           MoveFormRow{"point_reflection",
                                                       LessonMove::PointReflection,
                                                       {u"0", u"0", u"0"},
                                                       {u"2", u"0", u"0"},
                                                       {PointReflection{2, 0, 0}, 1}},
                                           MoveFormRow{"dilation",
                                                       LessonMove::Dilation,
                                                       {u"0", u"0", u"0", u"2", u"1"},
                                                       {u"2.50", u"0", u"0", u"1e10", u"−3"},
                                                       {Dilation{2.5f, 0, 0, 1e10f}, -3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Forms, APickFillsTheFocusedPointAndMovesToTheNextOrToOK)
{
    // The box that has the focus, the texts a pick has to fill in and the box that gets the focus
    // next.
    struct Row {
        const char* name;
        LessonMove kind;
        const char* focused;
        std::vector<std::pair<std::string, std::u16string>> texts;
        const char* focus;
    };
    // The picked point is (2.5, 1). It fills the whole point that the focused box belongs to, so a
    // focus on the Y box fills X as well. After the first of two points the focus goes to the next
    // one, after the last to OK. A centre with a Z box gets 0 there, as a pick gives two
    // coordinates.
    const Row rows[] = {
        {"first_point",
         LessonMove::LineReflection,
         "txtPoint1Y",
         {{"txtPoint1X", u"2.5"}, {"txtPoint1Y", u"1"}},
         "txtPoint2X"},
        {"last_point",
         LessonMove::LineReflection,
         "txtPoint2X",
         {{"txtPoint2X", u"2.5"}, {"txtPoint2Y", u"1"}},
         "cmdOK"},
        {"centre_with_z",
         LessonMove::CentreRotation,
         "txtCentreZ",
         {{"txtCentreX", u"2.5"}, {"txtCentreY", u"1"}, {"txtCentreZ", u"0"}},
         "cmdOK"},
    };
    for (const Row& r : rows) {
        const std::optional<LessonMovePick> pick =
            PickIntoLessonMoveForm(r.kind, r.focused, 2.5f, 1);
        ASSERT_TRUE(pick) << r.name;
        EXPECT_EQ(pick->texts, r.texts) << r.name;
        EXPECT_EQ(pick->focus, r.focus) << r.name;
    }
    // A focus on the angle, the count, the button or on nothing belongs to no point, so the pick
    // is refused and no text changes. The vector below is refused too, because it is a
    // displacement and not a point.
    for (const char* focused : {"txtAngle", "txtCount", "cmdOK", ""})
        EXPECT_FALSE(PickIntoLessonMoveForm(LessonMove::CentreRotation, focused, 1, 1)) << focused;
    EXPECT_FALSE(PickIntoLessonMoveForm(LessonMove::Vector, "txtVectorX", 1, 1));
}

// What is typed in one dialog, the display mode it is typed in, and the message and focus expected
// when it is refused.
struct StrictRow {
    const char* name;
    LessonMove kind;
    int dim;
    std::vector<std::u16string> texts; // in the table's order
    bool clockwise;
    const char* message; // nullptr: accepted
    const char* focus;
};

void PrintTo(const StrictRow& row, std::ostream* os) { *os << row.name; }

class MoveFormRefusal : public ::testing::TestWithParam<StrictRow> {};

// ＯＫ takes a box only when its text is wholly one number: otherwise the core's message names the
// text and the focus goes to the highest such box; a move refused has its own message and the
// focus goes to the first box. In 2D the hidden boxes are not read at all.
TEST_P(MoveFormRefusal, NamesTheTextAndTheBoxOrAccepts)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    const StrictRow& r = GetParam();
    // The mode has to be set before the texts are accepted, as it decides which boxes are read.
    gDim = static_cast<int16_t>(r.dim);
    const LessonMoveFormAnswer answer = AcceptLessonMoveForm(r.kind, r.texts, r.clockwise);
    // An accepted form gives a run and opens no box; the focus is not looked at in that case.
    if (!r.message) {
        EXPECT_TRUE(answer.run);
        EXPECT_TRUE(boxes.Texts().empty());
        return;
    }
    EXPECT_FALSE(answer.run);
    // Exactly one message is expected, even when several boxes cannot be read.
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{FromUtf8(r.message)});
    EXPECT_EQ(answer.focus, r.focus);
}

// In highest_in_the_column both the angle x and the axis y are unreadable, and y is named although
// it comes later in the table's order, because its box stands higher in the dialog. In the 2D rows
// the centre's Z and the axis hold texts that would be refused in 3D. A factor typed as a
// full-width 1 is a readable number, so it gets the message about the factor and not the one about
// reading.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveFormRefusal,
    ::testing::Values(StrictRow{"word",
                                LessonMove::Vector,
                                3,
                                {u"abc", u"0", u"0", u"1"},
                                false,
                                "「abc」は数として読めません。",
                                "txtVectorX"},
                      StrictRow{"letter_after",
                                LessonMove::Vector,
                                3,
                                {u"1", u"3a", u"0", u"1"},
                                false,
                                "「3a」は数として読めません。",
                                "txtVectorY"},
                      StrictRow{"kana_minus_after",
                                LessonMove::PointReflection,
                                3,
                                {u"1", u"2", u"３ー"},
                                false,
                                "「３ー」は数として読めません。",
                                "txtCentreZ"},
                      StrictRow{"trimmed_in_the_message",
                                LessonMove::LineReflection,
                                3,
                                {u"0", u"0", u" x ", u"1"},
                                false,
                                "「x」は数として読めません。",
                                "txtPoint2X"},
                      StrictRow{"empty",
                                LessonMove::Dilation,
                                3,
                                {u"0", u"0", u"0", u"", u"1"},
                                false,
                                "数値を入れてください。",
                                "txtFactor"},
                      StrictRow{"blanks_only",
                                LessonMove::Dilation,
                                3,
                                {u"0", u"0", u"0", u"2", u"\u3000"},
                                false,
                                "数値を入れてください。",
                                "txtCount"},
                      StrictRow{"highest_in_the_column",
                                LessonMove::CentreRotation,
                                3,
                                {u"0", u"0", u"0", u"x", u"y", u"0", u"1", u"1"},
                                false,
                                "「y」は数として読めません。",
                                "txtAxisX"},
                      StrictRow{"factor_one",
                                LessonMove::Dilation,
                                3,
                                {u"2", u"1", u"0", u"１", u"1"},
                                false,
                                "倍率が１です。",
                                "txtCentreX"},
                      StrictRow{"forms_that_read",
                                LessonMove::Vector,
                                3,
                                {u"+3", u"－２．５", u" 1e2 ", u"1"},
                                false,
                                nullptr,
                                ""},
                      StrictRow{"hidden_boxes_unread_in_2d",
                                LessonMove::CentreRotation,
                                2,
                                {u"2", u"1", u"abc", u"90", u"", u"x", u"0", u"1"},
                                true,
                                nullptr,
                                ""},
                      StrictRow{"shown_boxes_read_in_2d",
                                LessonMove::CentreRotation,
                                2,
                                {u"2", u"ー", u"abc", u"90", u"", u"x", u"0", u"1"},
                                false,
                                "「ー」は数として読めません。",
                                "txtCentreY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Forms, TheDialogsReadInThePlaneAndTurnClockwiseThere)
{
    CoreEnv env;
    // In the table's order: the centre (2, 1, 5), the angle 90, the axis (1, 0, 0) and the count
    // 1. The 5 and the axis are chosen so that the plane has to replace them.
    const std::vector<std::u16string> texts = {u"2", u"1", u"5", u"90", u"1", u"0", u"0", u"1"};
    gDim = 2;
    // In 2D the centre's z becomes 0 and the axis (0, 0, 1), whatever was typed. Clockwise turns
    // 90 into -90, and the run keeps the choice in its second flag.
    EXPECT_EQ(ReadLessonMoveForm(LessonMove::CentreRotation, texts, true).run,
              (LessonMoveRun{CentreRotation{2, 1, 0, -90, 0, 0, 1}, 1, {true, true}}));
    EXPECT_EQ(ReadLessonMoveForm(LessonMove::CentreRotation, texts, false).run,
              (LessonMoveRun{CentreRotation{2, 1, 0, 90, 0, 0, 1}, 1, {true, false}}));
    // In 3D the choice is not offered: the turn is about the axis as typed.
    gDim = 3;
    // The same texts and the same clockwise argument, but now z is 5, the axis is the typed one,
    // the angle stays 90 and both flags keep their defaults.
    EXPECT_EQ(ReadLessonMoveForm(LessonMove::CentreRotation, texts, true).run,
              (LessonMoveRun{CentreRotation{2, 1, 5, 90, 1, 0, 0}, 1, {}}));
}

TEST(Forms, AReopenedBoxShowsTheSchoolFormOnlyWhereItReadsBackTheSame)
{
    CoreEnv env;
    // The values are put straight into the stored moves, past the dialog, to test the showing
    // alone. 1.00001 needs its six digits to read back the same, 1e10 is written out in full, and
    // -0.25 keeps its 0 before the point.
    lessonMoves.dilationCentreX = 0.5f;
    lessonMoves.dilationCentreY = 1.00001f;
    lessonMoves.dilationCentreZ = 1e10f;
    lessonMoves.dilationFactor = -0.25f;
    EXPECT_EQ(LessonMoveFormStart(LessonMove::Dilation),
              (std::vector<std::u16string>{u"0.5", u"1.00001", u"10000000000", u"-0.25", u"1"}));
    // The direction is a stored value of its own, off at the start, so a reopened dialog can show
    // the choice again apart from the angle.
    EXPECT_FALSE(LessonMoveFormClockwise());
    lessonMoves.turnClockwise = true;
    EXPECT_TRUE(LessonMoveFormClockwise());
}

} // namespace
