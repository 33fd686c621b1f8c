#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct PixelBox;

// Erases the coordinate area and draws the axes of gDim (2 or 3), then the exercise's target
// if one runs; any other mode does nothing.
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
