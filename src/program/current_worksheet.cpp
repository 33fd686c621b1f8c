/*
 * Builds the worksheet from two figures, the one as read and the current one; the History overload
 * only gathers the arguments for the other.
 */
#include "program/current_worksheet.h"

#include "model/figure.h"

Worksheet CurrentWorksheet(std::u16string title, std::vector<std::u16string> rows,
                           const ProgramSnapshot* lastReadAfter,
                           const ProgramSnapshot* oldestBefore)
{
    const ProgramSnapshot* read = lastReadAfter ? lastReadAfter : oldestBefore;
    // With neither snapshot, the current figure serves as both.
    return MakeWorksheet(std::move(title), std::move(rows), read ? read->figure : CurrentFigure(),
                         CurrentFigure());
}

Worksheet CurrentWorksheet(const History& history, std::u16string title)
{
    const HistoryEntry* read = history.LastRead();
    // The first entry is asked for only when Index() is above 0, so an empty history is not
    // indexed.
    return CurrentWorksheet(std::move(title), history.RowsSinceLastRead(),
                            read ? &read->after : nullptr,
                            history.Index() > 0 ? &history.At(0).before : nullptr);
}
