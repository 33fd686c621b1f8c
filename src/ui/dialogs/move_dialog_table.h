#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The moves of the 点や直線を決めて移動 menu, in its order.
enum class LessonMove { Vector, CentreRotation, LineReflection, PointReflection, Dilation };
constexpr std::size_t kLessonMoveCount = 5;

// One box of a move's dialog: its object name, its caption (the label's text and the box's
// accessible name), the stored value it shows and sets (a number, or a count rounded as the
// steps' counts are), the point it belongs to (0, 1, …; -1 for none), and its line in the column
// (from the top: also the order of Tab and Enter). A point's boxes are x, y and optionally z, in
// the order of their lines.
struct MoveBox {
    const char* name;
    const char* caption;
    float* value;
    int16_t* count;
    int point;
    int line;
};

// A move's dialog: its object name, its title, its boxes in the order the move's check takes
// their values (a count, which it does not take, after them), and the check itself: the move's
// refusals for the values read from the boxes, false after the move's message.
struct MoveDialogLayout {
    const char* name;
    const char* title;
    std::vector<MoveBox> boxes;
    std::function<bool(const std::vector<float>& values)> accept;
};

// The dialog of move, from the one table of the menu's dialogs.
const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move);
