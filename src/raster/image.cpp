/*
 * Fills a new picture with one colour and overwrites clipped spans of its rows.
 */
#include "raster/image.h"

#include <algorithm>

Image::Image(int w, int h, Rgb colour)
{
    if (w < 1 || h < 1) return;
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), colour);
}

void Image::SetRow(int y, int x0, int x1, Rgb colour)
{
    if (y < 0 || y >= height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width);
    if (x0 >= x1) return;
    // Widened before multiplying, so the offset is not computed in int.
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
    std::fill(row + x0, row + x1, colour);
}
