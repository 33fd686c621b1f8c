#pragma once

#include "program/history.h"
#include "program/program_snapshot.h"
#include "view/worksheet.h"

#include <string>
#include <vector>

// The worksheet of the program's state now, as 印刷… prints it, under title with the history's
// rows since the figure was last read. "As read" is the state right after the entry that read
// the figure last (lastReadAfter); without one, the state before the oldest entry kept, when any
// is done (oldestBefore); without that either, the state now.
Worksheet CurrentWorksheet(std::u16string title, std::vector<std::u16string> rows,
                           const ProgramSnapshot* lastReadAfter,
                           const ProgramSnapshot* oldestBefore);

// The same over a front end's own history (the page's).
Worksheet CurrentWorksheet(const History& history, std::u16string title);
