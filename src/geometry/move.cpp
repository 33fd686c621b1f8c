/*
 * Holds what the program can do with a move, each function choosing its case by the variant's
 * type. Refusal decides whether a move makes sense; Apply does not check, so it must be asked
 * first, as Moved does. Turns about an axis through the origin and plain scalings are computed in
 * single precision, whereas the lesson's turns, reflections and dilations work in double precision
 * and round each coordinate once. AffineOf describes the same maps as a matrix and an offset,
 * which Then can chain without rounding to single precision in between.
 */
#include "geometry/move.h"

#include "geometry/transform.h"
#include "model/figure_file.h"
#include "number/number_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Gathers the call operators of several lambdas in one object for std::visit. A lambda naming the
// exact type wins over one taking const auto&, which therefore serves as the case for all
// remaining types.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using Refused = std::optional<std::u16string>;

// Needed before the other tests because a NaN compares unequal to everything and would pass them:
// a vector of NaNs is not equal to 0.
Refused NotFinite(std::initializer_list<float> values)
{
    for (const float v : values)
        if (!std::isfinite(v)) return DamagedNumberMessage(u"移動");
    return std::nullopt;
}

Refused ZeroVector(float x, float y, float z)
{
    if (x == 0 && y == 0 && z == 0) return u"移動量が x=0,y=0,z=0 です。";
    return std::nullopt;
}

// Only an angle of exactly 0 is refused; 360 passes. The length is tested rather than the
// components because RotationMatrix divides by it, and the squares of a tiny axis such as (1e-30,
// 0, 0) can vanish in single precision.
Refused BadRotation(float angle, float ax, float ay, float az)
{
    if (angle == 0) return u"回転角が０です。";
    if (std::sqrt(ax * ax + ay * ay + az * az) == 0) return u"軸ベクトルが不正です。";
    return std::nullopt;
}

Refused UnitScaling(float sx, float sy, float sz)
{
    if (sx == 1 && sy == 1 && sz == 1) return u"拡大率が x=1,y=1,z=1 です。";
    return std::nullopt;
}

// The message of a wins when both refuse. Both arguments are computed before the call, so b's test
// must tolerate values that a refuses.
Refused First(Refused a, Refused b) { return a ? a : b; }

using Matrix = std::array<std::array<double, 3>, 3>;

// Keeps the loops inside the fixed array: a negative count gives 0 vertices, one that is too large
// gives MAXCHOUTEN.
int InUse(int16_t count) { return std::clamp<int>(count, 0, MAXCHOUTEN); }

// Components of 0 are left out: adding 0 would turn a -0 into 0.
void Translate(float x, float y, float z, std::array<Zahyo, MAXCHOUTEN>& vs, int n)
{
    if (x != 0)
        for (int i = 0; i < n; ++i) vs[i].x += x;
    if (y != 0)
        for (int i = 0; i < n; ++i) vs[i].y += y;
    if (z != 0)
        for (int i = 0; i < n; ++i) vs[i].z += z;
}

// The matrix of a lesson's turn by angle degrees about the axis, in double precision: at a whole
// multiple of 90° the exact sine and cosine, else the steps' own (the true values rounded once to
// single precision), so that both builds give the same digits.
// The turn by the angle whose sine and cosine are s and c about the axis (ax, ay, az), normalised
// here; at a whole multiple of 90° degrees, the exact sine and cosine instead.
Matrix TurnBySineCosine(double degrees, double s, double c, double ax, double ay, double az)
{
    const double l = std::sqrt(ax * ax + ay * ay + az * az);
    const double x = ax / l, y = ay / l, z = az / l;
    const double turns = degrees / 90.0;
    if (turns == std::floor(turns)) {
        // Brings the number of quarter turns into 0 to 3. For 450° it is 5, giving 1; for -90° it
        // is -1, giving 3. The outer fmod is for multiples of 4, where adding 4 gives 4 and not 0.
        const int q = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        static const double kSin[] = {0, 1, 0, -1}, kCos[] = {1, 0, -1, 0};
        s = kSin[q];
        c = kCos[q];
    }
    const double k = 1 - c;
    // Row i makes the new coordinate i. For 90° about (0, 0, 1), s = 1, c = 0 and k = 1 give the
    // rows (0, -1, 0), (1, 0, 0), (0, 0, 1), so (1, 0, 0) goes to (0, 1, 0).
    return {{{x * x * k + c, y * x * k - z * s, z * x * k + y * s},
             {x * y * k + z * s, y * y * k + c, z * y * k - x * s},
             {x * z * k - y * s, y * z * k + x * s, z * z * k + c}}};
}

Matrix TurnMatrix(float angle, float ax, float ay, float az)
{
    const float t = angle * gDegToRad;
    // The angle is passed in degrees as well, since the test for quarter turns needs the exact
    // value and not the rounded radians.
    return TurnBySineCosine(angle, static_cast<float>(std::sin(static_cast<double>(t))),
                            static_cast<float>(std::cos(static_cast<double>(t))), ax, ay, az);
}

// v := c + a (v - c), each new coordinate from the single-precision values in double precision,
// rounded once.
void MapAbout(const Matrix& a, double cx, double cy, double cz, Zahyo& v)
{
    // The differences are taken before the loop because out points into v, and the second row
    // still needs the old x.
    const double d[3] = {v.x - cx, v.y - cy, v.z - cz};
    const double c[3] = {cx, cy, cz};
    float* out[3] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3; ++i)
        *out[i] = static_cast<float>(c[i] + (a[i][0] * d[0] + a[i][1] * d[1] + a[i][2] * d[2]));
}

// The same for a scaling by k about c: c + k (v - c).
void ScaleAbout(double k, double cx, double cy, double cz, Zahyo& v)
{
    v.x = static_cast<float>(cx + k * (v.x - cx));
    v.y = static_cast<float>(cy + k * (v.y - cy));
    v.z = static_cast<float>(cz + k * (v.z - cz));
}

void RotateAtOrigin(float angle, float ax, float ay, float az, std::array<Zahyo, MAXCHOUTEN>& vs,
                    int n)
{
    // The matrix is made once for all vertices. It has no exact quarter turns, so unlike
    // TurnMatrix it may leave a tiny remainder where 0 is expected.
    const std::array<Zahyo, 3> m = RotationMatrix(angle, ax, ay, az);
    for (int i = 0; i < n; ++i) TurnBy(m, vs[i]);
}

// A lesson move's point as its line writes it: "(2, 1)" in the plane, "( 2, 1, 0)" in space.
std::u16string Point(ReportForm form, float x, float y, float z)
{
    return form.plane ? SchoolXY(x, y) : SchoolXYZSpaced(x, y, z);
}

std::u16string Centre(ReportForm form, float x, float y, float z)
{
    return u" 中心" + Point(form, x, y, z);
}

// A point of the mirror line, which lies in the xy-plane: "( 0, 1)" in space, "(0, 1)" in the plane.
std::u16string LinePoint(ReportForm form, float x, float y)
{
    if (form.plane) return SchoolXY(x, y);
    return u'(' + SchoolNumberSpaced(x) + u',' + SchoolNumberSpaced(y) + u')';
}

// The angle of a turn: " 90°" in the plane, "  90°" in space, " 時計回り 90°" turned clockwise.
std::u16string TurnAngle(ReportForm form, float angle)
{
    std::u16string line = u" ";
    if (form.clockwise) {
        line += u"時計回り ";
        // The move holds the negated angle, so -90 is written as 90 after the word for clockwise.
        angle = -angle;
    }
    return line +
           (form.plane || form.clockwise ? SchoolNumberText(angle) : SchoolNumberSpaced(angle)) +
           u"°";
}

std::u16string AxisAngle(float x, float y, float z, float angle)
{
    return FormatXYZ(x, y, z) + u' ' + NumberText(angle) + u"°";
}

// Sets the offset alone, so it is a pure shift only as long as a default Affine has the identity
// as its matrix.
Affine Translated(double x, double y, double z)
{
    Affine f;
    f.t = {x, y, z};
    return f;
}

Affine Linear(const std::array<std::array<double, 3>, 3>& a)
{
    Affine f;
    f.a = a;
    return f;
}

// The linear map a applied about the centre c.
Affine About(double cx, double cy, double cz, const std::array<std::array<double, 3>, 3>& a)
{
    // Shifts c to the origin, applies a and shifts back, which leaves the offset c - a c. A half
    // turn about z with the centre (2, 1, 0) has the offset (4, 2, 0).
    return Then(Then(Translated(-cx, -cy, -cz), Linear(a)), Translated(cx, cy, cz));
}

// Sine and cosine stay in double precision here, whereas TurnMatrix rounds them to single. At
// angles such as 45° the result may thus differ from Apply's in the last digits.
std::array<std::array<double, 3>, 3> RotationOf(double angle, double ax, double ay, double az)
{
    // Quarter and half turns exactly, so that combined moves name grid points exactly.
    const double t = angle * (std::atan(1.0) / 45.0);
    return TurnBySineCosine(angle, std::sin(t), std::cos(t), ax, ay, az);
}

Matrix Diagonal(double x, double y, double z) { return {{{x, 0, 0}, {0, y, 0}, {0, 0, z}}}; }

} // namespace

void TurnBy(const std::array<Zahyo, 3>& m, Zahyo& v)
{
    // Each new coordinate needs all three old ones, so they are copied before v.x is overwritten.
    const Zahyo old = v;
    v.x = old.x * m[0].x + old.y * m[1].x + old.z * m[2].x;
    v.y = old.x * m[0].y + old.y * m[1].y + old.z * m[2].y;
    v.z = old.x * m[0].z + old.y * m[1].z + old.z * m[2].z;
}

// Entry j holds the image of the j-th unit vector, that is, a column of the matrix and not a row
// as in TurnBySineCosine; TurnBy reads it in this layout. The axis need not have length 1, but a
// length of 0 would divide by zero.
std::array<Zahyo, 3> RotationMatrix(float angle, float ax, float ay, float az)
{
    float nx = ax, ny = ay, nz = az;
    const float L = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx = nx / L;
    ny = ny / L;
    nz = nz / L;
    const float t = angle * gDegToRad;
    // The true sine rounded once to single precision: every C library gives the same digits,
    // where their single-precision sines differ in the last place at some angles.
    const float s = static_cast<float>(std::sin(static_cast<double>(t)));
    const float c = static_cast<float>(std::cos(static_cast<double>(t)));
    const float k = 1 - c;
    return {Zahyo{nx * nx * k + c, nx * ny * k + nz * s, nx * nz * k - ny * s},
            Zahyo{ny * nx * k - nz * s, ny * ny * k + c, ny * nz * k + nx * s},
            Zahyo{nz * nx * k + ny * s, nz * ny * k - nx * s, nz * nz * k + c}};
}

// An empty result means that the move may be applied. Finite values are demanded only of the
// lesson's moves. An axis reflection is a half turn about its axis, so it shares the rotation's
// test with a fixed 180.
std::optional<std::u16string> Refusal(const Move& move)
{
    return std::visit(
        Overloaded{
            [](const Translation& m) { return ZeroVector(m.x, m.y, m.z); },
            [](const AxisRotation& m) { return BadRotation(m.angle, m.ax, m.ay, m.az); },
            [](const Scaling& m) { return UnitScaling(m.sx, m.sy, m.sz); },
            [](const AxisReflection& m) { return BadRotation(180, m.ax, m.ay, m.az); },
            [](const VectorTranslation& m) {
                return First(NotFinite({m.x, m.y, m.z}), ZeroVector(m.x, m.y, m.z));
            },
            [](const CentreRotation& m) {
                return First(NotFinite({m.cx, m.cy, m.cz, m.angle, m.ax, m.ay, m.az}),
                             BadRotation(m.angle, m.ax, m.ay, m.az));
            },
            [](const LineReflection& m) -> Refused {
                if (Refused r = NotFinite({m.x1, m.y1, m.x2, m.y2})) return r;
                // Two equal points give no direction, and Apply would divide by a length of 0.
                if (m.x1 == m.x2 && m.y1 == m.y2) return u"直線の2点が同じです。";
                return std::nullopt;
            },
            [](const PointReflection& m) {
                return NotFinite({m.cx, m.cy, m.cz});
            },
            [](const Dilation& m) -> Refused {
                if (Refused r = NotFinite({m.cx, m.cy, m.cz, m.k})) return r;
                // A factor of 0 would draw all vertices onto the centre, which Inverse could not
                // undo; a factor of 1 would change nothing.
                if (m.k == 0) return u"倍率が０です。";
                if (m.k == 1) return u"倍率が１です。";
                return std::nullopt;
            },
        },
        move);
}

// Changes the first count vertices in place and leaves the rest of the array alone. The move must
// have passed Refusal, since the divisions by an axis length or a line's length rely on it.
void Apply(const Move& move, std::array<Zahyo, MAXCHOUTEN>& vs, int16_t count)
{
    const int n = InUse(count);
    std::visit(Overloaded{
                   [&](const Translation& m) { Translate(m.x, m.y, m.z, vs, n); },
                   [&](const VectorTranslation& m) { Translate(m.x, m.y, m.z, vs, n); },
                   [&](const AxisRotation& m) { RotateAtOrigin(m.angle, m.ax, m.ay, m.az, vs, n); },
                   [&](const AxisReflection& m) { RotateAtOrigin(180, m.ax, m.ay, m.az, vs, n); },
                   [&](const Scaling& m) {
                       // A factor of 0 means that this coordinate stays as it is, not that it
                       // becomes 0; AffineOf and Inverse keep to the same rule.
                       if (m.sx != 0)
                           for (int i = 0; i < n; ++i) vs[i].x *= m.sx;
                       if (m.sy != 0)
                           for (int i = 0; i < n; ++i) vs[i].y *= m.sy;
                       if (m.sz != 0)
                           for (int i = 0; i < n; ++i) vs[i].z *= m.sz;
                   },
                   [&](const CentreRotation& m) {
                       const Matrix a = TurnMatrix(m.angle, m.ax, m.ay, m.az);
                       for (int i = 0; i < n; ++i) MapAbout(a, m.cx, m.cy, m.cz, vs[i]);
                   },
                   [&](const LineReflection& m) {
                       // The direction scaled so its larger component is ±1: no overflow or
                       // underflow in its square, and lines along an axis or a diagonal give
                       // entries of exactly 0 and ±1.
                       double dx = static_cast<double>(m.x2) - m.x1;
                       double dy = static_cast<double>(m.y2) - m.y1;
                       const double big = std::max(std::fabs(dx), std::fabs(dy));
                       dx /= big;
                       dy /= big;
                       const double l2 = dx * dx + dy * dy;
                       // For the line from (0, 0) to (1, 1), dx = dy = 1 gives l2 = 2, c2 = 0 and
                       // s2 = 1, so the vertex (3, 1) goes to (1, 3).
                       const double c2 = (dx * dx - dy * dy) / l2; // cos of twice the angle
                       const double s2 = 2 * dx * dy / l2; // sin of twice the angle
                       for (int i = 0; i < n; ++i) {
                           // Each coordinate rounded once to single precision, so reflecting
                           // twice gives the point back within one unit in the last place.
                           Zahyo& v = vs[i];
                           // Both offsets from the line's first point are taken before v.x is
                           // written, as the new y depends on the old x too. z is left unchanged.
                           const double u = static_cast<double>(v.x) - m.x1;
                           const double w = static_cast<double>(v.y) - m.y1;
                           v.x = static_cast<float>(m.x1 + (c2 * u + s2 * w));
                           v.y = static_cast<float>(m.y1 + (s2 * u - c2 * w));
                       }
                   },
                   [&](const PointReflection& m) {
                       // A factor of -1 carries each vertex to the far side of the centre: with
                       // the centre (2, 1, 0), (4, 3, 0) goes to (0, -1, 0). z is mirrored as
                       // well.
                       for (int i = 0; i < n; ++i) ScaleAbout(-1, m.cx, m.cy, m.cz, vs[i]);
                   },
                   [&](const Dilation& m) {
                       for (int i = 0; i < n; ++i) ScaleAbout(m.k, m.cx, m.cy, m.cz, vs[i]);
                   },
               },
               move);
}

// Works on its own copy, and a refused move gives the figure back unchanged without telling the
// caller.
Figure Moved(Figure figure, const Move& m)
{
    if (!Refusal(m)) Apply(m, figure.vertices, figure.count);
    return figure;
}

Figure Moved(Figure figure, const std::vector<Move>& moves)
{
    // The order matters, as each move acts on the result of the one before. A refused move is
    // skipped and the later ones still run.
    for (const Move& m : moves) figure = Moved(std::move(figure), m);
    return figure;
}

// form affects only the lesson's five moves; the other four are written the same way in the plane
// and in space.
std::u16string Report(const Move& move, ReportForm form)
{
    return std::visit(
        Overloaded{
            [](const Translation& m) { return u"平行移動" + FormatXYZ(m.x, m.y, m.z); },
            [form](const VectorTranslation& m) { return u"平行移動" + Point(form, m.x, m.y, m.z); },
            [](const AxisRotation& m) {
                return u"回転移動" + AxisAngle(m.ax, m.ay, m.az, m.angle);
            },
            [](const Scaling& m) { return u"拡大縮小" + FormatXYZ(m.sx, m.sy, m.sz); },
            [](const AxisReflection& m) { return u"対称移動" + FormatXYZ(m.ax, m.ay, m.az); },
            [form](const CentreRotation& m) {
                std::u16string line = u"回転移動" + Centre(form, m.cx, m.cy, m.cz);
                // The axis is named only where it differs from (0, 0, 1). The comparison is exact,
                // so (0, 0, 2) is named although it turns the same way.
                if (!form.plane && (m.ax != 0 || m.ay != 0 || m.az != 1))
                    line += u" 軸" + SchoolXYZSpaced(m.ax, m.ay, m.az);
                return line + TurnAngle(form, m.angle);
            },
            [form](const LineReflection& m) {
                return u"対称移動 直線" + LinePoint(form, m.x1, m.y1) + u'-' +
                       LinePoint(form, m.x2, m.y2);
            },
            [form](const PointReflection& m) {
                return u"点対称移動" + Centre(form, m.cx, m.cy, m.cz);
            },
            [form](const Dilation& m) {
                return u"拡大縮小" + Centre(form, m.cx, m.cy, m.cz) + u" 倍率" +
                       (form.plane ? u' ' + SchoolNumberText(m.k) : SchoolNumberSpaced(m.k));
            },
        },
        move);
}

// Moves without a centre or a line of their own, translations and axis rotations among them, get a
// default Marker.
Marker MarkerOf(const Move& move)
{
    return std::visit(Overloaded{
                          [](const CentreRotation& m) {
                              return Marker{Marker::Kind::Centre, {m.cx, m.cy, m.cz}};
                          },
                          [](const PointReflection& m) {
                              return Marker{Marker::Kind::Centre, {m.cx, m.cy, m.cz}};
                          },
                          [](const Dilation& m) {
                              return Marker{Marker::Kind::Centre, {m.cx, m.cy, m.cz}};
                          },
                          [](const LineReflection& m) {
                              return Marker{Marker::Kind::Line, {}, m.x1, m.y1, m.x2, m.y2};
                          },
                          [](const auto&) { return Marker{}; },
                      },
                      move);
}

// A turn is an arc on the screen only in 2D and about an axis along z; otherwise the default
// Motion is returned.
Motion RotationMotion(int dim, float angle, float ax, float ay, float az, Zahyo centre)
{
    Motion m;
    if (dim != 2 || ax != 0 || ay != 0 || az == 0) return m;
    m.path = Motion::Path::Arc;
    m.centre = centre;
    // Seen from the positive z side, a turn about a downward axis runs the other way: 90° about
    // (0, 0, -1) is an arc of -90°.
    m.angle = az > 0 ? angle : -angle;
    return m;
}

Motion MotionOf(const Move& move, int dim)
{
    return std::visit(
        Overloaded{
            [dim](const AxisRotation& m) { return RotationMotion(dim, m.angle, m.ax, m.ay, m.az); },
            [dim](const CentreRotation& m) {
                return RotationMotion(dim, m.angle, m.ax, m.ay, m.az, Zahyo{m.cx, m.cy, m.cz});
            },
            [](const Dilation& m) {
                return Motion{Motion::Path::Ray, Zahyo{m.cx, m.cy, m.cz}, 0};
            },
            [](const auto&) { return Motion{}; },
        },
        move);
}

// Gives the map that does first and then second, so the matrices multiply with second on the left,
// and second's matrix also acts on first's offset. A shift by (1, 0, 0) followed by a quarter turn
// about z has the offset (0, 1, 0).
Affine Then(const Affine& first, const Affine& second)
{
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += second.a[i][k] * first.a[k][j];
            r.a[i][j] = s;
        }
        double s = second.t[i];
        for (int k = 0; k < 3; ++k) s += second.a[i][k] * first.t[k];
        r.t[i] = s;
    }
    return r;
}

// Does not ask Refusal, so an axis of length 0 or a line of two equal points would divide by zero
// here.
Affine AffineOf(const Move& move)
{
    return std::visit(
        Overloaded{
            [](const Translation& m) { return Translated(m.x, m.y, m.z); },
            [](const VectorTranslation& m) { return Translated(m.x, m.y, m.z); },
            [](const AxisRotation& m) { return Linear(RotationOf(m.angle, m.ax, m.ay, m.az)); },
            [](const AxisReflection& m) { return Linear(RotationOf(180, m.ax, m.ay, m.az)); },
            [](const Scaling& m) {
                // A factor of 0 becomes 1 in the matrix, because Apply leaves that coordinate
                // unchanged.
                return Linear(
                    Diagonal(m.sx != 0 ? m.sx : 1, m.sy != 0 ? m.sy : 1, m.sz != 0 ? m.sz : 1));
            },
            [](const CentreRotation& m) {
                return About(m.cx, m.cy, m.cz, RotationOf(m.angle, m.ax, m.ay, m.az));
            },
            [](const LineReflection& m) {
                const double dx = static_cast<double>(m.x2) - m.x1;
                const double dy = static_cast<double>(m.y2) - m.y1;
                const double l2 = dx * dx + dy * dy;
                const double c2 = (dx * dx - dy * dy) / l2, s2 = 2 * dx * dy / l2;
                // Any point of the mirror line can serve as the centre, so the first one is used.
                // The last row keeps z as it is.
                return About(m.x1, m.y1, 0, {{{c2, s2, 0}, {s2, -c2, 0}, {0, 0, 1}}});
            },
            [](const PointReflection& m) { return About(m.cx, m.cy, m.cz, Diagonal(-1, -1, -1)); },
            [](const Dilation& m) { return About(m.cx, m.cy, m.cz, Diagonal(m.k, m.k, m.k)); },
        },
        move);
}

// The reflections are their own inverses and come back as they are. Only a dilation by 0 has no
// inverse. Applying the inverse restores the vertices up to rounding, since a reciprocal such as
// 1/3 is itself rounded.
std::optional<Move> Inverse(const Move& move)
{
    return std::visit(Overloaded{
                          [](const Translation& m) -> std::optional<Move> {
                              return Translation{-m.x, -m.y, -m.z};
                          },
                          [](const VectorTranslation& m) -> std::optional<Move> {
                              return VectorTranslation{-m.x, -m.y, -m.z};
                          },
                          [](const AxisRotation& m) -> std::optional<Move> {
                              return AxisRotation{-m.angle, m.ax, m.ay, m.az};
                          },
                          [](const CentreRotation& m) -> std::optional<Move> {
                              return CentreRotation{m.cx, m.cy, m.cz, -m.angle, m.ax, m.ay, m.az};
                          },
                          [](const Scaling& m) -> std::optional<Move> {
                              // 0 stays 0, since scaling by 0 left that coordinate alone and
                              // undoing it must do the same; 2 becomes 0.5.
                              const auto inv = [](float s) { return s != 0 ? 1 / s : 0.0f; };
                              return Scaling{inv(m.sx), inv(m.sy), inv(m.sz)};
                          },
                          [](const Dilation& m) -> std::optional<Move> {
                              if (m.k == 0) return std::nullopt;
                              return Dilation{m.cx, m.cy, m.cz, 1 / m.k};
                          },
                          [](const auto& m) -> std::optional<Move> { return m; }, // the reflections
                      },
                      move);
}
