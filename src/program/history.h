#pragma once

#include "program/program_snapshot.h"

#include <string>
#include <vector>

// What an entry does besides changing the figure. Exercise: an entry of 練習問題 itself (start,
// answer, stop), not one of the pupil's steps.
enum class EntryKind { Other, ReadsFigure, Exercise };

// One undoable command: its name as the menu shows it, and the state before and after it.
struct HistoryEntry {
    std::u16string text;
    EntryKind kind = EntryKind::Other;
    ProgramSnapshot before;
    ProgramSnapshot after;
};

// The undo history of a front end that keeps its own (the page): entries oldest first and the
// index of the current state, as the desktop's undo stack keeps them. Undo puts back the state
// before an entry, redo the state after; neither runs the command again.
class History {
public:
    // As many entries as the desktop keeps; the oldest goes first.
    static constexpr int kLimit = 100;

    // Takes the state after the command and keeps the entry above the current one, dropping
    // those that were undone; a command that changed nothing is dropped. True when kept.
    bool Record(std::u16string text, EntryKind kind, ProgramSnapshot before);

    int Count() const { return static_cast<int>(entries_.size()); }
    // The number of entries done: 0 at the start of the history.
    int Index() const { return index_; }
    const HistoryEntry& At(int i) const { return entries_[static_cast<std::size_t>(i)]; }
    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < Count(); }
    // The names of the entries an undo and a redo would go over; empty when there is none.
    std::u16string UndoText() const;
    std::u16string RedoText() const;

    void Undo();
    void Redo();
    // Goes to the state after entry index - 1 (the start for 0), one entry at a time.
    void SetIndex(int index);
    void Clear();
    // Takes the state after the newest entry again while it is the current one: what followed
    // its command (an exercise's count and success line) belongs to it.
    void RetakeStateAfter();

    // The rows as a pupil reads them, oldest first, and the rows up to the current one after the
    // last entry that read a figure.
    std::vector<std::u16string> Rows() const;
    std::vector<std::u16string> RowsSinceLastRead() const;
    // The entry up to the current one that read the figure last; null when none is kept.
    const HistoryEntry* LastRead() const;

private:
    std::vector<HistoryEntry> entries_;
    int index_ = 0;
};

// The rows joined by LF and ended by one, as コピー puts them on the clipboard.
std::u16string RowsText(const std::vector<std::u16string>& rows);

// 再生: back to the start of the history, then each row redone up to the current one (all rows
// when the current one is the start) at the pace; Esc stops it after the current row. Returns the
// number of rows redone.
int ReplayHistory(History& history);
