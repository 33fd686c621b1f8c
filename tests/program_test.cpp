// The program's routines over the core's state, on recorded pictures: the run of a step at the
// pace, the undo history of a front end that keeps its own, and the names of its entries.
#include "geometry/move.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/entry_names.h"
#include "program/forms.h"
#include "program/history.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "program/run_control.h"
#include "scene/formula_panel.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/memory_store.h"
#include "support/recording_scene.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

struct ProgramTest : ::testing::Test {
    CoreEnv env;
    RecordingScene scene;

    ProgramTest()
    {
        SetFigure({{0, 0}, {1, 0}, {0, 1}}, "ABCA");
        SetCurrentPace(Pace::Fast);
    }
    ~ProgramTest() override { SetCurrentPace(Pace::Fast); }

    // Runs a translation by (dx, 0, 0) as a front end records it.
    void Step(History& h, float dx, float count = 1)
    {
        ProgramSnapshot before = TakeSnapshot();
        StoreStep(Translation{dx, 0, 0}, count);
        const int done = RepeatTranslation();
        h.Record(StepEntryText(u"平行移動", done), EntryKind::Other, std::move(before));
    }
};

TEST_F(ProgramTest, ARunPausesByThePaceAfterEachStepAndEscStopsItAfterTheCurrentOne)
{
    SetCurrentPace(Pace::Slow);
    StoreStep(Translation{1, 0, 0}, 3);
    EXPECT_EQ(RepeatTranslation(), 3);
    EXPECT_EQ(scene.pauses, std::vector<int>(3, PauseMilliseconds(Pace::Slow)));
    EXPECT_EQ(scene.runDepth, 0);
    EXPECT_EQ(gChouten[0].x, 3);

    scene.pauses.clear();
    scene.escAtPause = 1; // Esc after the second step
    EXPECT_EQ(RepeatTranslation(), 2);
    EXPECT_EQ(gChouten[0].x, 5);
    EXPECT_EQ(scene.runDepth, 0);

    SetCurrentPace(Pace::Fast);
    scene.pauses.clear();
    scene.escAtPause = -1;
    EXPECT_EQ(RepeatTranslation(), 3);
    EXPECT_TRUE(scene.pauses.empty());
}

TEST_F(ProgramTest, UndoAndRedoPutBackFigurePicturesAndPanelWithoutRunningAgain)
{
    History h;
    RedrawAll();
    const std::size_t drawnAtStart = scene.cood.List().Count();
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

    h.SetIndex(2);
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(PanelLines(), panelAfter);

    // A new command after an undo drops the entry undone.
    h.Undo();
    Step(h, 5);
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(gChouten[0].x, 7);
    EXPECT_FALSE(h.CanRedo());
}

TEST_F(ProgramTest, ACommandThatChangedNothingIsDroppedAndTheOldestEntryGoesPastTheLimit)
{
    History h;
    EXPECT_FALSE(h.Record(u"表示", EntryKind::Other, TakeSnapshot()));
    for (int i = 0; i < History::kLimit + 1; ++i) Step(h, 1);
    EXPECT_EQ(h.Count(), History::kLimit);
    EXPECT_EQ(h.Index(), History::kLimit);
    h.SetIndex(0);
    EXPECT_EQ(gChouten[0].x, 1); // the state after the first step, now the oldest kept
}

TEST_F(ProgramTest, RowsSinceTheLastReadAndReplayRedoesThemAtThePace)
{
    History h;
    Step(h, 1);
    ProgramSnapshot before = TakeSnapshot();
    SetFigure({{5, 5}, {6, 5}}, "AB");
    ShowNewFigure(u"家");
    h.Record(ListReadText(u"家"), EntryKind::ReadsFigure, std::move(before));
    Step(h, 2);
    Step(h, 3, 2);
    EXPECT_EQ(h.Rows(), (std::vector<std::u16string>{u"平行移動 ×1", u"読み込み 家", u"平行移動 ×1",
                                                     u"平行移動 ×2"}));
    EXPECT_EQ(h.RowsSinceLastRead(), (std::vector<std::u16string>{u"平行移動 ×1", u"平行移動 ×2"}));
    ASSERT_NE(h.LastRead(), nullptr);
    EXPECT_EQ(h.LastRead()->text, u"読み込み 家");
    h.Undo();
    h.Undo();
    EXPECT_EQ(h.RowsSinceLastRead(), std::vector<std::u16string>{});

    SetCurrentPace(Pace::Normal);
    scene.pauses.clear();
    EXPECT_EQ(ReplayHistory(h), 2);
    EXPECT_EQ(h.Index(), 2);
    EXPECT_EQ(scene.pauses.size(), 2u); // before the first row and between the two
    EXPECT_EQ(gChouten[0].x, 5);

    h.SetIndex(0);
    scene.pauses.clear();
    scene.escAtPause = 1; // Esc after the first row
    EXPECT_EQ(ReplayHistory(h), 1);
}

// LOAD and a file from elsewhere read alike, show the figure in the mode that fits it and name it
// by its file's title; a damaged one changes nothing.
TEST_F(ProgramTest, AFigureFileOpenedIsShownAndNamedByItsTitle)
{
    MemoryStore store;
    const std::string kite = "A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 3, 1, 0\r\nC\r\n 2, 3, 0\r\n";
    store.files[u"/user/凧.usd"] = kite;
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
        ScriptedMessageBoxes boxes;
        SetFigure({{0, 0, 1}}, "A");
        ShowNewFigure(u"前");
        CurrentShownFigure() = {2, u"前"};
        const Figure before = CurrentFigure();
        int selected = 0;
        EXPECT_EQ(r.open([&](int dim) { selected = dim; }), r.ok) << r.name;
        EXPECT_EQ(CurrentShownFigure(), (ShownFigure{2, r.ok ? u"凧" : u"前"})) << r.name;
        EXPECT_EQ(PanelLines().back(), r.caption) << r.name;
        EXPECT_EQ(selected, r.ok ? 2 : 0) << r.name;
        EXPECT_EQ(gChoutenCount, r.ok ? 3 : 1) << r.name;
        if (!r.ok) { EXPECT_EQ(CurrentFigure(), before) << r.name; }
        EXPECT_EQ(boxes.Boxes().size(), r.ok ? 0u : 1u) << r.name;
    }
}

TEST(EntryNames, NameTheCommandAsTheMenuShowsIt)
{
    EXPECT_EQ(ListReadText(u"家"), u"読み込み 家");
    EXPECT_EQ(FileReadText(u"/home/a/図形/四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(FileReadText(u"C:\\図形\\四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(FileReadText(u"四角.usd"), u"読み込み 四角.usd");
    EXPECT_EQ(StepEntryText(u"平行移動( 2, 0, 0)", 3), u"平行移動( 2, 0, 0) ×3");
    EXPECT_EQ(CompositeEntryText(u"TR", 0), u"連続変形 TR ×0");
}

} // namespace

namespace {

TEST(Forms, TheBoxesTextsStoreTheStepAlongTheAxisChosen)
{
    CoreEnv env;
    for (int axis = 0; axis < 3; ++axis) {
        StoreTranslationForm(axis, u"２.5", u"3");
        EXPECT_EQ((std::array<float, 3>{gIdouX, gIdouY, gIdouZ})[axis], 2.5f) << axis;
        EXPECT_EQ(gIdouX + gIdouY + gIdouZ, 2.5f) << axis;
        EXPECT_EQ(gIdouCount, 3);
        EXPECT_EQ(RotationAxisTexts(axis)[axis], u"1");
    }
    StoreScalingForm(u"2", u"2.6");
    EXPECT_EQ(gScaleY, 2);
    EXPECT_EQ(gScaleCount, 3);
}

TEST(Forms, TheCompositeDialogShowsWhatItStored)
{
    CoreEnv env;
    CompositeFormTexts t;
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

} // namespace
