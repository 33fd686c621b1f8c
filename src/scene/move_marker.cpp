#include "scene/move_marker.h"

#include "model/figure.h"
#include "raster/surface.h"
#include "scene/scene_host.h"
#include "view/projection.h"

#include <cmath>

namespace {

// Large enough to see on a projector and on the red axes: 8 pixels each side of the centre, 17 in
// all, each arm 3 pixels wide; it grows with the picture's zoom as every line does.
constexpr int kCrossHalf = 8;
constexpr int kArmHalfWidth = 1;
constexpr double kDiscRadius = 3; // 7 pixels across
constexpr int kDashed = 1;

} // namespace

void DrawCentreMarker(float x, float y, float z, Rgb colour)
{
    Surface* a = CoodSurface();
    if (!a) return;
    const PictureState kept = a->State();
    float X = 0, Y = 0;
    ProjectToScreen(Zahyo{x, y, z}, X, Y);
    a->SetLineStyle(0);
    // Whole pixels, so that the arms' lines lie side by side.
    X = std::nearbyint(X);
    Y = std::nearbyint(Y);
    for (int d = -kArmHalfWidth; d <= kArmHalfWidth; ++d) {
        a->Line(X - kCrossHalf, Y + d, X + kCrossHalf, Y + d, colour);
        a->Line(X + d, Y - kCrossHalf, X + d, Y + kCrossHalf, colour);
    }
    a->SetFillSolid(true);
    a->SetFillColor(colour);
    a->Circle(X, Y, kDiscRadius, colour);
    a->SetState(kept);
}

void DrawLineMarker(float x1, float y1, float x2, float y2, Rgb colour)
{
    Surface* a = CoodSurface();
    if (!a) return;
    const double ax = PlaneToPixelX(x1), ay = PlaneToPixelY(y1);
    double dx = PlaneToPixelX(x2) - ax, dy = PlaneToPixelY(y2) - ay;
    const double len = std::hypot(dx, dy);
    if (!std::isfinite(len) || len == 0) return;
    dx /= len;
    dy /= len;
    // From the point of the line nearest the area's centre, far enough both ways to cross it.
    const double cx = a->Width() / 2.0, cy = a->Height() / 2.0;
    const double t = (cx - ax) * dx + (cy - ay) * dy;
    const double qx = ax + t * dx, qy = ay + t * dy;
    const double reach = std::hypot(a->Width(), a->Height());
    const PictureState kept = a->State();
    a->SetLineStyle(kDashed);
    a->Line(qx - reach * dx, qy - reach * dy, qx + reach * dx, qy + reach * dy, colour);
    a->SetState(kept);
}

void DrawMarker(const Marker& m, Rgb colour)
{
    switch (m.kind) {
    case Marker::Kind::None: break;
    case Marker::Kind::Centre: DrawCentreMarker(m.centre.x, m.centre.y, m.centre.z, colour); break;
    case Marker::Kind::Line: DrawLineMarker(m.x1, m.y1, m.x2, m.y2, colour); break;
    }
}
