/*
 * Builds the successive figures of a repeated lesson move, stopping at a fixed limit.
 */
#include "geometry/preview_positions.h"

#include <algorithm>
#include <utility>

std::vector<Figure> PreviewPositions(const Figure& figure, const LessonMoveRun& run)
{
    std::vector<Figure> positions;
    if (Refusal(run.move) || run.count < 1) return positions;
    const int shown = std::min<int>(run.count, kPreviewPositionLimit);
    positions.reserve(static_cast<std::size_t>(shown));
    Figure at = figure;
    for (int i = 0; i < shown; ++i) {
        // Moves the previous result, so entry i holds i + 1 moves.
        at = Moved(std::move(at), run.move);
        positions.push_back(at);
    }
    return positions;
}
