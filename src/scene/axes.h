#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PixelBox;

// Erases the coordinate area and draws the axes of gDim (2 or 3), then the exercise's target
// if one runs; any other mode does nothing. The grid, when shown, goes first, under the axes.
void DrawAxes();
void DrawAxes2D();
void DrawAxes3D();
// A plane segment in PaletteColor(colour mod 16) with line style `style`.
void DrawAxisSegment(float x1, float y1, float x2, float y2, float colour, float style);
// text with its top-left corner at the pixel of plane point (x, y); the colour stays set.
void DrawAxisLabel(float x, float y, std::u16string_view text, int16_t colour);
// The boxes the labels of the axes of gDim (the numbers at the ticks, O, x, y, z) take in the
// coordinate area, where DrawAxes writes them, measured in the area's font; empty without an area
// or in any other mode. Vertex names keep clear of them.
std::vector<PixelBox> AxisLabelBoxes();

// A label of the axes: its text and the pixel of its top-left corner.
struct AxisLabel {
    std::u16string text;
    float X = 0, Y = 0;

    bool operator==(const AxisLabel&) const = default;
};
// The labels DrawAxes prints for gDim (none for another mode) at the scale in force, in the order
// printed: the one place their positions are worked out, from the projection. In the wide view
// the axes are labelled every 5 units (z at 10 and 20, clear of its name) where the standard
// view labels 5 alone.
std::vector<AxisLabel> AxisLabels();

// A tick of the axes, from (X1, Y1) to (X2, Y2) in pixels.
struct AxisTick {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const AxisTick&) const = default;
};
// The ticks DrawAxes draws for gDim at the scale in force, in the order drawn: in 3D at 5 on
// each half-axis, in the wide view every 5 units along it; none in 2D.
std::vector<AxisTick> AxisTicks();

// The grid (方眼) of the area at the scale in force: a line at every unit across the area of
// width × height pixels, the xy-plane's in either mode (which the oblique view shows as it is).
std::vector<AxisTick> GridLines(int width, int height);
