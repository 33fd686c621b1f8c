#pragma once

#include "raster/draw_primitive.h"

// The dash pattern of a pen style in pen widths, on, off, on, off…, as Qt's pen styles have it (a
// dash of 4, a dot of 1, gaps of 2): the rasteriser and the vector writer step the same lengths.
struct PenPattern {
    int size;
    int units[6];
};

// Null for a solid pen.
const PenPattern* PenPatternFor(LineStyle style);
