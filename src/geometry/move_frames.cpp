/*
 * Computes where points stand partway through a move, and how many frames the showing takes. A
 * frame number goes through MotionFraction to become t, which InBetween or StraightInBetween
 * applies to the starting vertices. Coordinates are widened to double, worked out there and
 * rounded to float once at the end. Nothing is kept between calls, so a frame depends on its
 * arguments alone and frames can be computed in any order.
 */
#include "geometry/move_frames.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x = 0, y = 0, z = 0;
};

Vec Of(const Zahyo& p) { return {p.x, p.y, p.z}; }

Zahyo Rounded(const Vec& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// p turned by degrees about the axis (ax, ay, az) through c (Rodrigues' formula); a zero axis
// leaves p as it is.
Vec Turned(const Vec& p, const Vec& c, double degrees, double ax, double ay, double az)
{
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    // A zero axis has no direction, and dividing by its length would fill the result with NaN.
    if (len == 0) return p;
    const double kx = ax / len, ky = ay / len, kz = az / len;
    const double th = degrees * kPi / 180;
    const double cs = std::cos(th), sn = std::sin(th);
    const double vx = p.x - c.x, vy = p.y - c.y, vz = p.z - c.z;
    const double dot = kx * vx + ky * vy + kz * vz;
    const double cx = ky * vz - kz * vy, cy = kz * vx - kx * vz, cz = kx * vy - ky * vx;
    return {c.x + vx * cs + cx * sn + kx * dot * (1 - cs),
            c.y + vy * cs + cy * sn + ky * dot * (1 - cs),
            c.z + vz * cs + cz * sn + kz * dot * (1 - cs)};
}

// The factor runs evenly from 1 at t = 0 to k at t = 1. With v = 5, c = 1, k = 3 and t = 0.5 it is
// 2, giving 1 + 4 * 2 = 9. A negative k takes the point through c on the way.
double Grown(double v, double c, double k, double t) { return c + (v - c) * (1 + t * (k - 1)); }

} // namespace

Zahyo InBetween(const Move& m, const Zahyo& point, double t)
{
    const Vec p = Of(point);
    return std::visit(
        [&](const auto& v) -> Zahyo {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Translation> || std::is_same_v<T, VectorTranslation>) {
                return Rounded({p.x + t * v.x, p.y + t * v.y, p.z + t * v.z});
            } else if constexpr (std::is_same_v<T, AxisRotation>) {
                return Rounded(Turned(p, {}, t * v.angle, v.ax, v.ay, v.az));
            } else if constexpr (std::is_same_v<T, CentreRotation>) {
                return Rounded(Turned(p, {v.cx, v.cy, v.cz}, t * v.angle, v.ax, v.ay, v.az));
            } else if constexpr (std::is_same_v<T, AxisReflection>) {
                return Rounded(Turned(p, {}, t * 180, v.ax, v.ay, v.az));
            } else if constexpr (std::is_same_v<T, Scaling>) {
                // A factor of 0 leaves its axis, as the step does.
                const auto k = [](float s) { return s == 0 ? 1.0 : static_cast<double>(s); };
                return Rounded({Grown(p.x, 0, k(v.sx), t), Grown(p.y, 0, k(v.sy), t),
                                Grown(p.z, 0, k(v.sz), t)});
            } else if constexpr (std::is_same_v<T, Dilation>) {
                return Rounded(
                    {Grown(p.x, v.cx, v.k, t), Grown(p.y, v.cy, v.k, t), Grown(p.z, v.cz, v.k, t)});
            } else if constexpr (std::is_same_v<T, PointReflection>) {
                Vec q = Turned(p, {v.cx, v.cy, v.cz}, t * 180, 0, 0, 1);
                // The turn about z leaves the height alone, so it is mirrored separately with
                // factor -1: height 4 about centre height 1 is 1 at t = 0.5 and -2 at t = 1.
                q.z = Grown(p.z, v.cz, -1, t);
                return Rounded(q);
            } else {
                // LineReflection: the fold about the line's parallel at the point's height.
                const double dx = static_cast<double>(v.x2) - v.x1;
                const double dy = static_cast<double>(v.y2) - v.y1;
                if (dx == 0 && dy == 0) return point;
                // Taking the axis at p.z makes the height offset zero, so the half turn ends at
                // the starting height. For the x axis as line, (0, 2, 5) passes (0, 0, 7) at t =
                // 0.5 and ends at (0, -2, 5).
                return Rounded(Turned(p, {v.x1, v.y1, p.z}, t * 180, dx, dy, 0));
            }
        },
        m);
}

std::array<Zahyo, MAXCHOUTEN> InBetween(const Move& m, const std::array<Zahyo, MAXCHOUTEN>& from,
                                        int16_t count, double t)
{
    std::array<Zahyo, MAXCHOUTEN> at = from;
    const int n = std::clamp<int>(count, 0, MAXCHOUTEN);
    // Reads from, not an earlier frame, so rounding does not build up over the motion.
    for (int i = 0; i < n; ++i) at[i] = InBetween(m, from[i], t);
    return at;
}

std::array<Zahyo, MAXCHOUTEN> StraightInBetween(const std::array<Zahyo, MAXCHOUTEN>& from,
                                                const std::array<Zahyo, MAXCHOUTEN>& to,
                                                int16_t count, double t)
{
    std::array<Zahyo, MAXCHOUTEN> at = from;
    const int n = std::clamp<int>(count, 0, MAXCHOUTEN);
    const auto way = [t](float a, float b) {
        return static_cast<float>(a + t * (static_cast<double>(b) - a));
    };
    for (int i = 0; i < n; ++i)
        at[i] = {way(from[i].x, to[i].x), way(from[i].y, to[i].y), way(from[i].z, to[i].z)};
    return at;
}

int MotionFrameCount(Pace pace)
{
    switch (pace) {
    case Pace::Normal: return 90;
    case Pace::Slow: return 120;
    case Pace::Fast: break;
    }
    return 60;
}

double MotionFraction(int i, int frames)
{
    // With no frames the motion counts as done, which also avoids dividing by zero. Frame 45 of 90
    // gives 0.5, and an i past the end stays at 1.
    return frames > 0 ? std::clamp(static_cast<double>(i) / frames, 0.0, 1.0) : 1.0;
}
