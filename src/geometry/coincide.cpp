#include "geometry/coincide.h"

#include <algorithm>
#include <cmath>

bool VerticesCoincide(const std::array<Zahyo, MAXCHOUTEN>& a, const std::array<Zahyo, MAXCHOUTEN>& b,
                      int count, float tolerance)
{
    const int n = std::clamp(count, 0, MAXCHOUTEN);
    auto near = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
    for (int i = 0; i < n; ++i) {
        if (!near(a[i].x, b[i].x) || !near(a[i].y, b[i].y) || !near(a[i].z, b[i].z)) return false;
    }
    return true;
}
