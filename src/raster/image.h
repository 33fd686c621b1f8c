#pragma once

#include "raster/draw_primitive.h"

#include <vector>

// An RGBA picture as the core draws it: width times height colours, row by row from the top-left,
// each 0xAARRGGBB (the memory of a QImage of Format_RGB32 or ARGB32 on a little-endian machine).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Image() = default;
    // A picture of the size in one colour; an empty one for a size below 1.
    Image(int w, int h, Rgb colour);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The colour of a pixel inside the picture.
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Sets a pixel; nothing for one outside the picture.
    void Set(int x, int y, Rgb colour)
    {
        if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
    // Sets the pixels x0 <= x < x1 of row y, cut to the picture.
    void SetRow(int y, int x0, int x1, Rgb colour);

    bool operator==(const Image&) const = default;
};
