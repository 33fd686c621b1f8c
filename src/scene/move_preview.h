#pragma once

#include "geometry/move.h"
#include "model/figure.h"

#include <vector>

// What a move's dialog would give, drawn over the coordinate area while the dialog is open
// (動かす前に見る): each position's edges dashed along its wire and its single points, then what
// the move turns about (its centre or line), all in kPreviewColour. The area's drawing state is
// left as it was, and nothing of it enters the scene's notes of the picture: the caller puts
// the picture back before anything else is drawn.
void DrawMovePreview(const std::vector<Figure>& positions, const Marker& marker);
