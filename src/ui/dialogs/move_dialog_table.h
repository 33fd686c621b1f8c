#pragma once

#include "geometry/lesson_moves.h"

#include <vector>

// One box of a move's dialog: its object name, its caption (the label's text and the box's
// accessible name), whether it holds a count (rounded as the steps' counts are) or a number, the
// point it belongs to (0, 1, …; -1 for none), and its line in the column (from the top: also the
// order of Tab and Enter). A point's boxes are x, y and optionally z, in the order of their lines.
struct MoveBox {
    const char* name;
    const char* caption;
    bool count;
    int point;
    int line;
};

// A move's dialog: its object name, its title, and its boxes in the order of the move's values
// (lesson_moves.h: the order its check takes them, a count after them).
struct MoveDialogLayout {
    const char* name;
    const char* title;
    std::vector<MoveBox> boxes;
};

// The dialog of move, from the one table of the menu's dialogs.
const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move);
