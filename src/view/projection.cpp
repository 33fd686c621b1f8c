/*
 * Converts between plane units and pixels in both directions, reading the scale and display mode
 * afresh at each call. Vertices are first flattened by the oblique projection in 3D, then scaled;
 * segments are only scaled.
 */
#include "view/projection.h"

#include "view/display_state.h"

#include <cmath>

float PixelsPerUnit() { return WideView() ? kWidePixelsPerUnit : kPixelsPerUnit; }

float PlaneToPixelX(float x) { return PixelsPerUnit() * x + kOriginPixel; }
float PlaneToPixelY(float y) { return kOriginPixel - PixelsPerUnit() * y; }
double PixelToPlaneX(double X) { return (X - kOriginPixel) / PixelsPerUnit(); }
double PixelToPlaneY(double Y) { return (kOriginPixel - Y) / PixelsPerUnit(); }

namespace {

// Adding 0 turns a rounded -0 into 0.
float NearestHalf(double units) { return static_cast<float>(std::round(units * 2) / 2) + 0.0f; }

} // namespace

bool PlanePointAtPixel(double X, double Y, float& x, float& y)
{
    if (gDim != 2) return false;
    // At 16 pixels a unit, X = 173 is 0.8125 units; doubled and rounded that is 2, so x becomes 1.
    x = NearestHalf(PixelToPlaneX(X));
    y = NearestHalf(PixelToPlaneY(Y));
    return true;
}

void ProjectToScreen(const Zahyo& v, float& X, float& Y)
{
    float px = v.x, py = v.y;
    if (gDim == 3) {
        // With the starting divisors, z = 5 moves a vertex 2 units left and 0.8 down.
        px = v.x - v.z / gProjDivX;
        py = v.y - v.z / gProjDivY;
    }
    X = PlaneToPixelX(px);
    Y = PlaneToPixelY(py);
}

void ProjectToScreenForLine(const Zahyo& v, double& X, double& Y)
{
    float fx = 0, fy = 0;
    ProjectToScreen(v, fx, fy);
    X = fx;
    Y = fy;
    // Finite results are kept in single precision, so a line's end matches the pixel
    // ProjectToScreen gives for the same vertex.
    if (std::isfinite(fx) && std::isfinite(fy)) return;
    double px = v.x, py = v.y;
    if (gDim == 3) {
        px = static_cast<double>(v.x) - static_cast<double>(v.z) / gProjDivX;
        py = static_cast<double>(v.y) - static_cast<double>(v.z) / gProjDivY;
    }
    X = double(PixelsPerUnit()) * px + kOriginPixel;
    Y = kOriginPixel - double(PixelsPerUnit()) * py;
}

void SegmentToScreen(ScreenLine& r)
{
    r.x1 = PlaneToPixelX(r.x1);
    r.y1 = PlaneToPixelY(r.y1);
    r.x2 = PlaneToPixelX(r.x2);
    r.y2 = PlaneToPixelY(r.y2);
}
