#pragma once

#include "geometry/move.h"
#include "raster/draw_primitive.h"

// What a move of the lessons turned about, drawn into the coordinate area beside the figure's
// position, in orange: kept with 残す, erased with 消す, replayed in copies, exports and prints as
// everything the area draws. The area's pen position, line style and fill stay as they were.

inline constexpr Rgb kMarkerColour = MakeRgb(255, 128, 0);

// What m turned about (move.h): its centre or its line; nothing for a marker of no kind. colour
// is another only for a move not yet made.
void DrawMarker(const Marker& m, Rgb colour = kMarkerColour);
// The centre (x, y, z), projected as a vertex is: a cross of 17 pixels with arms 3 pixels wide
// and a disc of 7 pixels.
void DrawCentreMarker(float x, float y, float z, Rgb colour = kMarkerColour);
// The line through (x1, y1) and (x2, y2) of the xy-plane, dashed across the whole area; nothing
// when the points are equal or the line misses the area.
void DrawLineMarker(float x1, float y1, float x2, float y2, Rgb colour = kMarkerColour);
