/*
 * Compares points one coordinate at a time, a difference equal to the tolerance still counting as
 * coincident. Lists are paired by index, and a count of 0 gives true.
 */
#include "geometry/coincide.h"

#include <algorithm>
#include <cmath>

bool PointsCoincide(const Zahyo& p, const Zahyo& q, float tolerance)
{
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance &&
           std::fabs(p.z - q.z) <= tolerance;
}

bool VerticesCoincide(const std::array<Zahyo, MAXCHOUTEN>& a,
                      const std::array<Zahyo, MAXCHOUTEN>& b, int count, float tolerance)
{
    const int n = std::clamp(count, 0, MAXCHOUTEN);
    for (int i = 0; i < n; ++i)
        if (!PointsCoincide(a[i], b[i], tolerance)) return false;
    return true;
}
