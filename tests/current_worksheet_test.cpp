// The worksheet of the state now over a front end's own history: what counts as read.
#include "program/current_worksheet.h"

#include "geometry/move.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/entry_names.h"
#include "program/main_routines.h"
#include "support/core_env.h"
#include "support/recording_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps a history as a front end would: each helper takes a snapshot, changes the figure and then
// records the snapshot with the entry's text.
struct CurrentWorksheetTest : ::testing::Test {
    CoreEnv env;
    RecordingScene scene;
    History history;

    CurrentWorksheetTest() { SetFigure({{0, 0}, {1, 0}}, "AB"); }

    void Step(float dx)
    {
        // The snapshot must be taken before anything is stored or moved, since the entry stands
        // for the state to go back to.
        ProgramSnapshot before = TakeSnapshot();
        // Stored first, because RepeatTranslation takes no arguments and works from the stored
        // move and count.
        StoreStep(Translation{dx, 0, 0}, 1);
        history.Record(StepEntryText(u"平行移動", RepeatTranslation()), EntryKind::Other,
                       std::move(before));
    }
    void Read(float x)
    {
        ProgramSnapshot before = TakeSnapshot();
        SetFigure({{x, 0}, {x + 1, 0}}, "AB");
        ShowNewFigure(u"家");
        // The kind ReadsFigure marks where a new figure begins; the worksheet takes its as-read
        // positions from the state after the last such entry.
        history.Record(ListReadText(u"家"), EntryKind::ReadsFigure, std::move(before));
    }
    std::u16string AsReadA() { return CurrentWorksheet(history, u"家").vertices.at(0).asRead; }
};

TEST_F(CurrentWorksheetTest, AsReadIsTheStateAfterTheLastReadThenTheOldestKeptThenNow)
{
    EXPECT_EQ(AsReadA(), u"(0, 0, 0)"); // nothing done: the figure now
    Step(2);
    EXPECT_EQ(AsReadA(), u"(0, 0, 0)"); // before the oldest entry
    Read(5);
    Step(1);
    const Worksheet sheet = CurrentWorksheet(history, u"家");
    EXPECT_EQ(sheet.title, u"家");
    // Only the shift after the read is a row: the earlier shift belongs to the figure that was
    // replaced, and the read itself is no row. Vertex A was read at 5 and shifted by 1, so it is
    // now at 6.
    EXPECT_EQ(sheet.rows, std::vector<std::u16string>{u"平行移動 ×1"});
    EXPECT_EQ(sheet.vertices.at(0).asRead, u"(5, 0, 0)");
    EXPECT_EQ(sheet.vertices.at(0).now, u"(6, 0, 0)");
    // With the index at 0 no entry counts as done, so both columns show the first figure.
    history.SetIndex(0);
    EXPECT_EQ(AsReadA(), u"(0, 0, 0)"); // back at the start, nothing is done
    EXPECT_EQ(CurrentWorksheet(history, u"家").vertices.at(0).now, u"(0, 0, 0)");
}

TEST(WorksheetTexts, TheLineForRowsLeftOutCountsThem)
{
    EXPECT_EQ(WorksheetRowsLeftOut(12), u"…（前の 12 行は省略）");
}

} // namespace
