#pragma once

#include "geometry/move.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The moves of the 点や直線を決めて移動 menu as their dialogs hold them: the boxes' values in one
// order (the move's own values in the order its check takes them, then the count where it has
// one), the same for every front end.
enum class LessonMove { Vector, CentreRotation, LineReflection, PointReflection, Dilation };
constexpr std::size_t kLessonMoveCount = 5;

// A move of the menu with how often it runs and how its report line is written: made in the
// plane (2D), its z 0 and its axis (0, 0, 1); made clockwise, its angle the negated one typed.
struct LessonMoveRun {
    Move move;
    int16_t count = 1;
    ReportForm form{};
    bool operator==(const LessonMoveRun&) const = default;
};

// The stored values of kind, as its dialog shows them when it opens (in space, counter-clockwise).
LessonMoveRun StoredLessonMove(LessonMove kind);
// The move kind's dialog would run in the display mode dim (2 or 3) on ＯＫ with its stored
// values: in the plane with the stored direction of a turn.
LessonMoveRun StoredLessonMoveIn(LessonMove kind, int dim);
// The stored choice of 点を中心に回転 between 反時計回り (false) and 時計回り.
bool StoredClockwise();
// Whether the value at index of kind's boxes belongs to space only (a z, the axis): in the plane
// it is left out, the centre's z 0 and the axis (0, 0, 1).
bool SpaceOnlyValue(LessonMove kind, std::size_t index);
// The values of run's boxes, in their order (an angle as typed, before a clockwise turn negates
// it); a count as its whole number.
std::vector<float> LessonMoveBoxValues(const LessonMoveRun& run);
// The move the boxes' values make, read in that order, in form: the plane puts 0 and the axis
// (0, 0, 1) for the values of space only, clockwise negates the angle; missing values count as 0.
LessonMoveRun LessonMoveOf(LessonMove kind, const std::vector<float>& values, ReportForm form = {});
// run's values and count become the stored ones of its command, as the dialog's ＯＫ makes them;
// a run made in the plane stores its choice of direction too.
void StoreLessonMove(const LessonMoveRun& run);
// run's report line, as the panel, the history and the worksheet write it.
std::u16string LessonMoveReport(const LessonMoveRun& run);
