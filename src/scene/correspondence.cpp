#include "scene/correspondence.h"

#include "raster/segment_clip.h"
#include "raster/surface.h"
#include "scene/lesson_options.h"
#include "scene/scene_host.h"
#include "view/display_state.h"
#include "view/projection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr Rgb kGreen = MakeRgb(0, 160, 0);
// Dash and gap along the path, in pixels at 100 %.
constexpr double kDash = 3.0;
constexpr double kGap = 3.0;
// Left free at both ends: a disc's radius and one pixel.
constexpr double kEndGap = 4.0;
// An arc is drawn as chords of at most this many pixels, and at most kMaxChords of them.
constexpr double kChord = 2.0;
constexpr int kMaxChords = 4096;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    bool noted = false;
    std::array<Zahyo, MAXCHOUTEN> from{};
    int16_t count = 0;
    Motion motion;
};

// A point of the picture in pixels, with the few operations a path needs.
struct Point {
    double x = 0;
    double y = 0;
};

Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point operator*(Point p, double c) { return {p.x * c, p.y * c}; }
Point operator/(Point p, double c) { return {p.x / c, p.y / c}; }

Note& Noted()
{
    static Note note;
    return note;
}

Point Pixel(const Zahyo& v)
{
    float X = 0, Y = 0;
    ProjectToScreen(v, X, Y);
    return {X, Y};
}

double Distance(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

// Draws the polyline dashed, the pattern running on across its corners, leaving kEndGap free at
// both ends so that the vertices' discs and pixels of both positions stay whole. Distances are
// counted from each piece's start within the area: a far start must not swallow the pattern's steps.
void DrawDashed(Surface& a, const std::vector<Point>& points)
{
    const ClipBox area{-2.0, -2.0, a.Width() + 2.0, a.Height() + 2.0};
    const std::size_t n = points.size() < 2 ? 0 : points.size() - 1;
    // The length of each segment and of the path after it.
    std::vector<double> length(n), rest(n, 0.0);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) total += length[i] = Distance(points[i], points[i + 1]);
    if (!std::isfinite(total)) return;
    for (std::size_t i = n; i-- > 1;) rest[i - 1] = rest[i] + length[i];
    double along = 0; // distance along the whole path at the start of the segment
    for (std::size_t i = 0; i < n; ++i) {
        const double full = length[i];
        std::optional<ClippedSegment> clipped;
        if (full > 0)
            clipped =
                ClipSegment({points[i].x, points[i].y, points[i + 1].x, points[i + 1].y}, area);
        if (!clipped) {
            along += full;
            continue;
        }
        // The segment with a far end brought in, and its part within the area.
        const Point p0{clipped->near.x1, clipped->near.y1}, q0{clipped->near.x2, clipped->near.y2};
        const Point p{clipped->inside.x1, clipped->inside.y1},
            q{clipped->inside.x2, clipped->inside.y2};
        // The length left off before p0.
        const double cut = IsFar(points[i].x, points[i].y) ? full - kFarPixels : 0;
        const Point dir = (q0 - p0) / Distance(p0, q0);
        // The path's length before p and after q.
        const double before = along + cut + Distance(p0, p);
        const double after = Distance(q, points[i + 1]) + rest[i];
        const double end = Distance(p, q) - std::max(0.0, kEndGap - after);
        // Where p stands in the pattern, which starts kEndGap along the path.
        const double phase0 = std::fmod(before - kEndGap, kDash + kGap);
        double u = std::max(0.0, kEndGap - before);
        while (u < end) {
            const double phase = std::fmod(phase0 + u, kDash + kGap);
            const bool on = phase < kDash;
            const double step = std::min((on ? kDash : kDash + kGap) - phase, end - u);
            if (on) {
                const Point s = p + dir * u, e = p + dir * (u + step);
                a.Line(s.x, s.y, e.x, e.y, kGreen);
            }
            u += step;
        }
        along += full;
    }
}

// The arc from `from` about the motion's centre through its angle, in pixels (2D only).
std::vector<Point> ArcPoints(const Zahyo& from, const Motion& m)
{
    const double cx = m.centre.x, cy = m.centre.y;
    const double r = std::hypot(from.x - cx, from.y - cy);
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(m.angle)) return {};
    const double start = std::atan2(from.y - cy, from.x - cx);
    // A turn of a whole revolution or more shows as the full circle.
    const double sweep =
        std::fabs(m.angle) >= 360 ? std::copysign(2 * kPi, m.angle) : m.angle * kPi / 180;
    const double pixels = std::fabs(sweep) * r * PixelsPerUnit();
    const int chords =
        static_cast<int>(std::clamp(std::ceil(pixels / kChord), 1.0, double(kMaxChords)));
    std::vector<Point> points;
    points.reserve(chords + 1);
    for (int k = 0; k <= chords; ++k) {
        const double t = start + sweep * k / chords;
        points.push_back({PlaneToPixelX(static_cast<float>(cx + r * std::cos(t))),
                          PlaneToPixelY(static_cast<float>(cy + r * std::sin(t)))});
    }
    return points;
}

// The centre, the start and the image lie on one ray: the longest of the three spans covers it.
std::vector<Point> RayPoints(const Zahyo& from, const Zahyo& to, const Motion& m)
{
    const Point c = Pixel(m.centre), f = Pixel(from), t = Pixel(to);
    auto span = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const double cf = span(c, f), ct = span(c, t), ft = span(f, t);
    if (ft >= cf && ft >= ct) return {f, t};
    return cf >= ct ? std::vector<Point>{c, f} : std::vector<Point>{c, t};
}

} // namespace

void NoteMotionStart(const Motion& motion) { NoteMotionStart(gChouten, gChoutenCount, motion); }

void NoteMotionStart(const std::array<Zahyo, MAXCHOUTEN>& from, int16_t count, const Motion& motion)
{
    Note& n = Noted();
    n.noted = true;
    n.from = from;
    n.count = count;
    n.motion = motion;
}

void ForgetMotion() { Noted().noted = false; }

void DrawCorrespondence()
{
    Note& n = Noted();
    if (!n.noted) return;
    n.noted = false;
    Surface* a = CoodSurface();
    if (!a || !lessonAids.joinPoints || n.count != gChoutenCount) return;
    const PictureState kept = a->State();
    a->SetLineStyle(0);
    const int count = std::clamp<int>(n.count, 0, MAXCHOUTEN);
    for (int i = 0; i < count; ++i) {
        const Zahyo& from = n.from[i];
        const Zahyo& to = gChouten[i];
        if (from.x == to.x && from.y == to.y && from.z == to.z) continue;
        switch (n.motion.path) {
        case Motion::Path::Arc: DrawDashed(*a, ArcPoints(from, n.motion)); break;
        case Motion::Path::Ray: DrawDashed(*a, RayPoints(from, to, n.motion)); break;
        case Motion::Path::Straight: DrawDashed(*a, {Pixel(from), Pixel(to)}); break;
        }
    }
    a->SetState(kept);
}
