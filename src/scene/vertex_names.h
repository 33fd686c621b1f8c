#pragma once

#include "raster/surface.h"

#include <string>
#include <vector>

// The name of vertex i at the images-th image drawn since the figure was read, as 頂点の名前に ′
// names it: A for the figure itself, A′ for the first image, A″ for the second, then A₃, A₄, …
std::u16string VertexName(int i, int images);

// The box VertexName(i, images) takes when written with its top-left corner at (x, y) of a, in
// a's font: a count is written as small digits lowered after the letter (the fonts of the
// pictures have no subscript digits).
PixelBox VertexNameBox(const Surface& a, double x, double y, int i, int images);

// Writes VertexName(i, images) on a in its fore colour with its top-left corner at (x, y), as
// VertexNameBox measures it. The drawing state is left as Print leaves it.
void PrintVertexName(Surface& a, double x, double y, int i, int images);

// Where a vertex name of the size of box goes: box itself (its place at the vertex, the vertex
// pixel its top-left corner) when it shares no pixel with any of taken; otherwise the first free
// place around the vertex, in a fixed order (above it, on its left below and above, then beside
// and centred above and below it), that lies wholly inside an area of width by height; box itself
// when none is free.
PixelBox FreeNamePlace(const PixelBox& box, const std::vector<PixelBox>& taken, int width,
                       int height);
