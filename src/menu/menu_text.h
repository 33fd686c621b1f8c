#pragma once

#include <functional>
#include <string>

// How long a context-menu entry's text may be: the undo and redo entries name the entry they
// would go over, and a long name is cut with "…" so that it never runs into the keys' column.

// A text's width in the menu's font, in the front end's units (pixels).
using MenuTextWidth = std::function<double(const std::u16string&)>;

// The room for an entry's text: the width of the widest text among the context menu's top-level
// entries, the undo and redo entries apart (their texts vary).
double MenuTextRoom(const MenuTextWidth& width);

// text itself when it is no wider than room; otherwise its longest beginning (whole characters)
// that, followed by "…", still fits, and "…" alone when none does.
std::u16string FitMenuText(const std::u16string& text, double room, const MenuTextWidth& width);
