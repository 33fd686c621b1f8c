/*
 * Cuts a segment to a box, giving up as soon as nothing can be left. A single far end is first
 * pulled back along the segment, then the parametric cut narrows that result to the box. Both
 * stages are returned, the pulled-in segment and the part inside.
 */
#include "raster/segment_clip.h"

#include <cmath>

namespace {

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Moves the far end (fx, fy) to kFarPixels from the near end, along the segment.
bool BringInFarEnd(double nx, double ny, double& fx, double& fy)
{
    const double dx = fx - nx, dy = fy - ny;
    const double len = std::hypot(dx, dy);
    // A length that overflows to infinity would make the direction below zero or NaN.
    if (!std::isfinite(len) || len == 0.0) return false;
    fx = nx + dx / len * kFarPixels;
    fy = ny + dy / len * kFarPixels;
    return true;
}

// Liang-Barsky: cuts s to the box; false when nothing is left.
bool CutToBox(Segment& s, const ClipBox& box)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    if (!Finite(dx, dy)) return false;
    // The kept part as fractions of the segment. From x = -5 to 15 in a box from 0 to 10, the left
    // edge gives t0 = 5/20 = 0.25 and the right edge t1 = 15/20 = 0.75.
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0.0) {
                if (r > t1) return false;
                if (r > t0) t0 = r;
            } else {
                if (r < t0) return false;
                if (r < t1) t1 = r;
            }
        }
    }
    // Both new ends are computed from the old start, so that start is overwritten last.
    const double x1 = s.x1 + t0 * dx, y1 = s.y1 + t0 * dy;
    s.x2 = s.x1 + t1 * dx;
    s.y2 = s.y1 + t1 * dy;
    s.x1 = x1;
    s.y1 = y1;
    return true;
}

} // namespace

bool IsFar(double x, double y) { return std::fabs(x) > kFarPixels || std::fabs(y) > kFarPixels; }

std::optional<ClippedSegment> ClipSegment(const Segment& s, const ClipBox& box)
{
    if (!Finite(s.x1, s.y1) || !Finite(s.x2, s.y2)) return std::nullopt;
    ClippedSegment c{s, s};
    const bool far1 = IsFar(s.x1, s.y1), far2 = IsFar(s.x2, s.y2);
    if (far1 && far2) return std::nullopt;
    if (far1 && !BringInFarEnd(s.x2, s.y2, c.near.x1, c.near.y1)) return std::nullopt;
    if (far2 && !BringInFarEnd(s.x1, s.y1, c.near.x2, c.near.y2)) return std::nullopt;
    c.inside = c.near;
    if (!CutToBox(c.inside, box)) return std::nullopt;
    return c;
}
