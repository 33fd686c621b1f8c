#pragma once

#include "model/figure.h"

// A segment, in plane units or, after SegmentToScreen, in pixels.
struct ScreenLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The coordinate area's scale: 16 pixels a unit, the origin at pixel (160, 160), y upwards; the
// area is 321 pixels square, so x runs from -10 to 10. The wide view (WideView) halves the scale,
// the origin kept, so x runs from -20 to 20.
constexpr float kPixelsPerUnit = 16;
constexpr float kWidePixelsPerUnit = 8;
constexpr float kOriginPixel = 160;
// The scale in force: kPixelsPerUnit, or kWidePixelsPerUnit in the wide view. Every routine below
// uses it; drawing, picking, markers, the grid and the exercise's target all go through them.
float PixelsPerUnit();
// Plane units to pixels.
float PlaneToPixelX(float x);
float PlaneToPixelY(float y);
// Pixels back to plane units, the inverse of the two above.
double PixelToPlaneX(double X);
double PixelToPlaneY(double Y);
// The point of the plane under pixel (X, Y) of the coordinate area, each coordinate rounded to the
// nearest 0.5, as a click picks it. False, x and y unchanged, in 3D mode: a pixel there names no
// single point.
bool PlanePointAtPixel(double X, double Y, float& x, float& y);

// The pixel of vertex v in the current display mode (in 3D: x - z / 2.5, y - z / 6.25).
void ProjectToScreen(const Zahyo& v, float& X, float& Y);
// The same pixel for drawing lines: where single precision overflows (a vertex at 3e38), the
// sums are made in double precision, so a line to the vertex still runs towards it.
void ProjectToScreenForLine(const Zahyo& v, double& X, double& Y);

// Both points from plane units to pixels, in place.
void SegmentToScreen(ScreenLine& r);
