#pragma once

#include "geometry/move.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The moves of the 点や直線を決めて移動 menu as their dialogs hold them: the boxes' values in one
// order (the move's own values in the order its check takes them, then the count where it has
// one), the same for every front end.
enum class LessonMove { Vector, CentreRotation, LineReflection, PointReflection, Dilation };
constexpr std::size_t kLessonMoveCount = 5;

// A move of the menu with how often it runs.
struct LessonMoveRun {
    Move move;
    int16_t count = 1;
    bool operator==(const LessonMoveRun&) const = default;
};

// The stored values of kind, as its dialog shows them when it opens.
LessonMoveRun StoredLessonMove(LessonMove kind);
// The values of run's boxes, in their order; a count as its whole number.
std::vector<float> LessonMoveBoxValues(const LessonMoveRun& run);
// The move the boxes' values make, read in that order; missing values count as 0.
LessonMoveRun LessonMoveOf(LessonMove kind, const std::vector<float>& values);
// run's values and count become the stored ones of its command, as the dialog's ＯＫ makes them.
void StoreLessonMove(const LessonMoveRun& run);
