#pragma once

#include "geometry/lesson_moves.h"
#include "model/figure.h"

#include <vector>

// The positions a run would draw from figure, one a step: the figure moved once, twice, … count
// times, each by Moved from the one before, as the run computes them. None for a move the run
// would refuse or a count below 1. At most kPreviewPositionLimit: a count of thousands, typed
// while the preview follows every key, would otherwise be drawn in full at each key.
inline constexpr int kPreviewPositionLimit = 360;
std::vector<Figure> PreviewPositions(const Figure& figure, const LessonMoveRun& run);
