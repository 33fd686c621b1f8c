#pragma once

#include "raster/draw_primitive.h"
#include "raster/image.h"
#include "raster/primitive_list.h"

// Draws one primitive onto image at the given scale, opaque and without antialiasing. At 1 the
// pixels are exactly those the desktop's picture area draws (Qt's aliased cosmetic pen on an
// RGB32 image): lines with both end pixels and their dash pattern, pixels, discs by the midpoint
// rule (a disc of radius 16384 or more excepted, drawn as zoomed). Above 1 every length grows
// with the scale as the desktop's zoomed replay draws it (a pixel a square of the scale, a line a
// scale-wide band through the pixel centres with square ends, dashes of the scaled pattern, a
// disc's outline a scale-wide ring), filled by Qt's sampling rules but not its fixed-point steps:
// differing from the desktop only along the shapes' edges, in under 1 % of the pixels of lines
// and filled discs and 6 % of open ones. Text is left to the front end, which draws it with its
// own fonts.
void Rasterise(Image& image, const DrawPrimitive& prim, double scale = 1.0);

// A fresh picture of the list at scale: size times scale rounded up, in the background colour,
// with every primitive but the texts drawn on it.
Image RasteriseList(const PrimitiveList& list, int width, int height, Rgb background,
                    double scale = 1.0);
