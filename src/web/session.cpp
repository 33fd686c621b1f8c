/*
 * Runs the commands of the page's main window and records them in one undo history kept for the
 * life of the module. A command takes a snapshot, does its work, then passes the snapshot to
 * RecordEntry, which files it and has it scored. StartSession comes first: until it fills the
 * title list, ShowFigure refuses every row. The display setters write program-wide state directly
 * and leave the history alone.
 */
#include "web/session.h"

#include "model/figure_index.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/main_routines.h"
#include "program/start_up.h"
#include "scene/formula_panel.h"
#include "view/display_state.h"

namespace {

std::vector<std::u16string>& Titles()
{
    static std::vector<std::u16string> titles;
    return titles;
}

} // namespace

History& PageHistory()
{
    static History history;
    return history;
}

bool RecordEntry(std::u16string text, EntryKind kind, ProgramSnapshot before)
{
    if (!PageHistory().Record(std::move(text), kind, std::move(before))) return false;
    // Reached only when the history took the entry, so a refused one is not scored.
    if (kind != EntryKind::Exercise) ScoreRecordedEntry(PageHistory());
    return true;
}

bool RecordCommand(std::u16string text, EntryKind kind, const std::function<bool()>& run)
{
    ProgramSnapshot before = TakeSnapshot();
    const bool done = run();
    RecordEntry(std::move(text), kind, std::move(before));
    return done;
}

int RecordStep(const std::function<int()>& repeat, const std::function<std::u16string()>& report)
{
    ProgramSnapshot before = TakeSnapshot();
    // Taken before the run, so the line names the step as it stood then, whatever repeat changes.
    const std::u16string name = report();
    const int done = repeat();
    RecordEntry(StepEntryText(name, done), EntryKind::Other, std::move(before));
    return done;
}

void StartSession()
{
    StartProgramState();
    // The window's option 付ける of 頂点の丸 is chosen at start.
    SetDiscsSelected(true);
    Titles().clear();
    LoadFigureIndex([](const std::u16string& title) { Titles().push_back(title); });
    ShowPrompt(u"通過点");
    if (!Titles().empty()) ShowFigure(0);
    // The figure shown at start is where the history begins.
    PageHistory().Clear();
}

const std::vector<std::u16string>& FigureTitles() { return Titles(); }

bool ShowFigure(int row)
{
    // With three titles, rows 0 to 2 pass; -1 and 3 return before a snapshot is taken.
    if (row < 0 || row >= static_cast<int>(Titles().size())) return false;
    const std::u16string title = Titles()[static_cast<std::size_t>(row)];
    return RecordCommand(ListReadText(title), EntryKind::ReadsFigure, [&] {
        if (!ShowListedFigure(row, title)) return false;
        CurrentShownFigure() = {row, title};
        return true;
    });
}

void RedrawFigure()
{
    RecordCommand(u"表示", EntryKind::Other, [] {
        RedrawAll();
        return true;
    });
}

void ClearPicture()
{
    RecordCommand(u"消去", EntryKind::Other, [] {
        ClearScreen(false);
        return true;
    });
}

DisplayOptions CurrentDisplayOptions()
{
    return {gDim, gShowNames != kFalse, gClearEach != kFalse, DiscsSelected()};
}

// Any value other than 2 selects 3, so 0 gives 3 as well.
void SetDisplayMode(int dim) { gDim = static_cast<int16_t>(dim == 2 ? 2 : 3); }
void SetShowNames(bool on) { gShowNames = on ? kTrue : kFalse; }
void SetClearEach(bool on) { gClearEach = on ? kTrue : kFalse; }
void SetDiscs(bool on) { SetDiscsSelected(on); }
