#include "geometry/preview_positions.h"

#include <utility>

std::vector<Figure> PreviewPositions(const Figure& figure, const LessonMoveRun& run)
{
    std::vector<Figure> positions;
    if (Refusal(run.move) || run.count < 1) return positions;
    positions.reserve(static_cast<std::size_t>(run.count));
    Figure at = figure;
    for (int i = 0; i < run.count; ++i) {
        at = Moved(std::move(at), run.move);
        positions.push_back(at);
    }
    return positions;
}
