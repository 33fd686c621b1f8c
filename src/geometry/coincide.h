#pragma once

#include "model/figure.h"

#include <array>

// Within this distance in every coordinate two vertices count as one point.
constexpr float kCoincideTolerance = 1e-3f;

// True when p and q lie within the tolerance in every coordinate.
bool PointsCoincide(const Zahyo& p, const Zahyo& q, float tolerance = kCoincideTolerance);

// True when the first count vertices of a and b pairwise lie within the tolerance (A on A, B on
// B, …). A count outside 0 to MAXCHOUTEN is cut to that range; a NaN coordinate never coincides.
bool VerticesCoincide(const std::array<Zahyo, MAXCHOUTEN>& a,
                      const std::array<Zahyo, MAXCHOUTEN>& b, int count,
                      float tolerance = kCoincideTolerance);
