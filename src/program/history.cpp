/*
 * Keeps undo entries as pairs of snapshots, before and after, and moves through them by restoring
 * one or the other. index_ counts the entries now in effect: the one below it is undone next, the
 * one at it is redone next. Replay uses the same index, going back to 0 and redoing forward.
 */
#include "program/history.h"

#include "program/run_control.h"
#include "scene/scene_host.h"

bool History::Record(std::u16string text, EntryKind kind, ProgramSnapshot before)
{
    // The state after is taken here, so this must be called once the change is complete, with a
    // snapshot from before it.
    HistoryEntry entry{std::move(text), kind, std::move(before), TakeSnapshot()};
    // A command that changed nothing leaves the list alone, including entries that could still be
    // redone.
    if (entry.after == entry.before) return false;
    // Drops the undone entries: with 5 entries and index 3, two go, the new one becomes the fourth
    // and the index 4.
    entries_.resize(static_cast<std::size_t>(index_));
    entries_.push_back(std::move(entry));
    if (Count() > kLimit) entries_.erase(entries_.begin());
    index_ = Count();
    return true;
}

std::u16string History::UndoText() const { return CanUndo() ? At(index_ - 1).text : u""; }

std::u16string History::RedoText() const { return CanRedo() ? At(index_).text : u""; }

void History::Undo()
{
    if (!CanUndo()) return;
    // Lowered first, because the entry to undo is the one below the index; Redo raises it after
    // restoring for the same reason.
    --index_;
    RestoreSnapshot(At(index_).before);
}

void History::Redo()
{
    if (!CanRedo()) return;
    RestoreSnapshot(At(index_).after);
    ++index_;
}

void History::SetIndex(int index)
{
    // The range test also keeps the loops finite, as Undo and Redo do nothing at the ends.
    if (index < 0 || index > Count()) return;
    while (index_ > index) Undo();
    while (index_ < index) Redo();
}

void History::Clear()
{
    entries_.clear();
    index_ = 0;
}

void History::RetakeStateAfter()
{
    // After an undo the current state is not the result of the newest entry, so that entry is left
    // as it is.
    if (index_ > 0 && index_ == Count()) entries_.back().after = TakeSnapshot();
}

std::vector<std::u16string> History::Rows() const
{
    std::vector<std::u16string> rows;
    for (const HistoryEntry& e : entries_) rows.push_back(e.text);
    return rows;
}

const HistoryEntry* History::LastRead() const
{
    // Starts below the index, so a read that has been undone does not count.
    for (int i = index_ - 1; i >= 0; --i)
        if (At(i).kind == EntryKind::ReadsFigure) return &At(i);
    return nullptr;
}

std::vector<std::u16string> History::RowsSinceLastRead() const
{
    // Stays 0 when no read is in effect, which gives all the entries done.
    int first = 0;
    for (int i = index_ - 1; i >= 0; --i)
        if (At(i).kind == EntryKind::ReadsFigure) {
            first = i + 1;
            break;
        }
    std::vector<std::u16string> rows;
    for (int i = first; i < index_; ++i) rows.push_back(At(i).text);
    return rows;
}

std::u16string RowsText(const std::vector<std::u16string>& rows)
{
    std::u16string text;
    for (const std::u16string& row : rows) text += (text.empty() ? u"" : u"\n") + row;
    return text + u"\n";
}

int ReplayHistory(History& history)
{
    SceneHost& host = CurrentSceneHost();
    // Replays up to the current position, or everything from the start position: index 3 of 5 runs
    // 3 entries, index 0 of 5 runs 5.
    const int end = history.Index() > 0 ? history.Index() : history.Count();
    int done = 0;
    {
        ProgramRun run;
        history.SetIndex(0);
        host.FlushPictures();
        PauseAfterDrawnStep();
        // A stop leaves the history at the last entry shown, and the entries after it can still be
        // redone.
        while (done < end && !ProgramRun::StopRequested()) {
            history.Redo();
            ++done;
            host.FlushPictures();
            if (done < end) PauseAfterDrawnStep();
        }
    }
    host.FlushPictures();
    return done;
}
