#pragma once

#include "geometry/lesson_moves.h"
#include "layout/window_layout.h"

#include <string>
#include <vector>

// One box of a move's dialog: its control name, its caption (the label's text and the box's
// spoken name), whether it holds a count (rounded as the steps' counts are) or a number, the
// point it belongs to (0, 1, …; -1 for none), and its line in the column (from the top: also the
// order of Tab and Enter). A point's boxes are x, y and optionally z, in the order of their lines.
struct MoveBox {
    std::string name;
    std::u16string caption;
    bool count;
    int point;
    int line;
};

// A move's dialog: its form name, its title, and its boxes in the order of the move's values
// (lesson_moves.h: the order its check takes them, a count after them).
struct MoveDialogLayout {
    std::string name;
    std::u16string title;
    std::vector<MoveBox> boxes;
};

// The dialog of move, from the one table of the menu's dialogs.
const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move);
// The window of that dialog: a column of boxes, one a line, each with its label ("lbl" and the
// box's name after "txt") to its left, ＯＫ and キャンセル to their right; Enter runs down the
// column to ＯＫ and Esc goes to キャンセル from every box; Tab runs down the column, then ＯＫ and
// キャンセル. The boxes of space only (a z, the axis) and their labels are shown in 3D only; 点を中心に
// 回転 has, in 2D only, the options 反時計回り (optCounterClockwise, chosen at first) and 時計回り
// (optClockwise) on the lines of the axis's y and z, in Tab order before the angle.
const WindowLayout& MoveDialogWindowLayout(LessonMove move);
