#include "geometry/one_move.h"

#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The maps come from single-precision inputs composed in double precision: what differs from a
// whole structure by less than this is a rounding trace.
constexpr double kEps = 1e-7;
constexpr double kPi = 3.14159265358979323846;

bool Near(double a, double b) { return std::fabs(a - b) <= kEps * (1 + std::fabs(b)); }
bool Zero(double a) { return std::fabs(a) <= kEps; }

float F(double v) { return Zero(v) ? 0.0f : static_cast<float>(v); }

double Degrees(double radians) { return radians * 180 / kPi; }

// Solves the 2 × 2 system m x = r; false when m is singular.
bool Solve2(double a, double b, double c, double d, double r0, double r1, double& x, double& y)
{
    const double det = a * d - b * c;
    if (Zero(det)) return false;
    x = (r0 * d - b * r1) / det;
    y = (a * r1 - c * r0) / det;
    return true;
}

// The line through p with the direction of angle phi (radians), by two points a pupil reads:
// (a, 0)-(a, 1) for an upright line, else the points at x = 0 and x = 1.
LineReflection LineThrough(double px, double py, double phi)
{
    const double ux = std::cos(phi), uy = std::sin(phi);
    if (Zero(ux)) return {F(px), 0, F(px), 1};
    const double slope = uy / ux;
    const double b = py - slope * px;
    return {0, F(b), 1, F(b + slope)};
}

// The plane's rotation part of a dilation or a turn, as a move about c; nothing for no turn.
void AddTurn(std::vector<Move>& moves, double cx, double cy, double theta)
{
    if (Zero(theta)) return;
    moves.push_back(CentreRotation{F(cx), F(cy), 0, F(theta), 0, 0, 1});
}

std::optional<std::vector<Move>> InThePlane(const Affine& f)
{
    const Matrix& m = f.a;
    // x and y must not depend on z, or the plane's picture is no move of the plane.
    if (!Zero(m[0][2]) || !Zero(m[1][2])) return std::nullopt;
    const double a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    const double tx = f.t[0], ty = f.t[1];
    std::vector<Move> moves;
    if (Near(a, d) && Near(b, -c) && !(Zero(a) && Zero(b))) {
        const double s = std::hypot(a, c);
        double theta = Degrees(std::atan2(c, a));
        if (Near(theta, -180)) theta = 180;
        if (Near(s, 1) && Zero(theta)) {
            if (!(Zero(tx) && Zero(ty))) moves.push_back(VectorTranslation{F(tx), F(ty), 0});
            return moves;
        }
        double cx = 0, cy = 0;
        if (!Solve2(1 - a, -b, -c, 1 - d, tx, ty, cx, cy)) return std::nullopt;
        if (Near(s, 1)) {
            if (Near(theta, 180) && m[2][2] < 0) moves.push_back(PointReflection{F(cx), F(cy), 0});
            else AddTurn(moves, cx, cy, theta);
            return moves;
        }
        // A half turn with a dilation is the dilation by the negative factor.
        const bool halfTurn = Near(theta, 180);
        moves.push_back(Dilation{F(cx), F(cy), 0, F(halfTurn ? -s : s)});
        if (!halfTurn) AddTurn(moves, cx, cy, theta);
        return moves;
    }
    if (Near(a, -d) && Near(b, c) && !(Zero(a) && Zero(b))) {
        const double s = std::hypot(a, b);
        // m is s times the mirror in the line of direction phi, where 2 phi is m's angle.
        const double phi = std::atan2(b, a) / 2;
        const double ux = std::cos(phi), uy = std::sin(phi);
        if (Near(s, 1)) {
            const double along = tx * ux + ty * uy;
            const double gx = along * ux, gy = along * uy;
            // The line lies halfway along what the map moves across it.
            moves.push_back(LineThrough((tx - gx) / 2, (ty - gy) / 2, phi));
            if (!(Zero(gx) && Zero(gy))) moves.push_back(VectorTranslation{F(gx), F(gy), 0});
            return moves;
        }
        double cx = 0, cy = 0;
        if (!Solve2(1 - a, -b, -c, 1 - d, tx, ty, cx, cy)) return std::nullopt;
        moves.push_back(Dilation{F(cx), F(cy), 0, F(s)});
        moves.push_back(LineThrough(cx, cy, phi));
        return moves;
    }
    if (Zero(b) && Zero(c) && Zero(tx) && Zero(ty))
        return std::vector<Move>{Scaling{F(a), F(d), F(m[2][2])}};
    return std::nullopt;
}

bool IsDiagonal(const Matrix& m, double k)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!Near(m[i][j], i == j ? k : 0)) return false;
    return true;
}

bool IsRotation(const Matrix& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int k = 0; k < 3; ++k) dot += m[k][i] * m[k][j];
            if (!Near(dot, i == j ? 1 : 0)) return false;
        }
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    return det > 0;
}

// Solves the 3 × 3 system m x = r by Cramer's rule; false when m is singular.
bool Solve3(const Matrix& m, const std::array<double, 3>& r, std::array<double, 3>& x)
{
    const auto det = [](const Matrix& q) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
               q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det(m);
    if (Zero(d)) return false;
    for (int k = 0; k < 3; ++k) {
        Matrix q = m;
        for (int i = 0; i < 3; ++i) q[i][k] = r[i];
        x[k] = det(q) / d;
    }
    return true;
}

// A rotation about an axis through a point; nullopt for a screw (a shift along the axis too).
std::optional<std::vector<Move>> Rotation(const Affine& f)
{
    const Matrix& m = f.a;
    const double cosine = std::max(-1.0, std::min(1.0, (m[0][0] + m[1][1] + m[2][2] - 1) / 2));
    double theta = std::acos(cosine);
    std::array<double, 3> n{m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
    double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len <= 1e-6) {
        // A half turn: m + I is twice n nᵀ; its largest column gives the axis.
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (m[i][i] > m[k][k]) k = i;
        for (int i = 0; i < 3; ++i) n[i] = m[i][k] + (i == k ? 1 : 0);
        len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        theta = kPi;
    }
    for (double& v : n) v /= len;
    // The axis points the way of its largest component, so a turn in the plane reads about +z.
    int big = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(n[i]) > std::fabs(n[big]) + kEps) big = i;
    if (n[big] < 0) {
        for (double& v : n) v = -v;
        if (theta != kPi) theta = -theta;
    }
    if (!Zero(f.t[0] * n[0] + f.t[1] * n[1] + f.t[2] * n[2])) return std::nullopt;
    // The centre nearest the origin on the axis: (I - m + n nᵀ) c = t, whose solution is ⊥ n.
    Matrix q{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] = (i == j ? 1 : 0) - m[i][j] + n[i] * n[j];
    std::array<double, 3> c{};
    if (!Solve3(q, f.t, c)) return std::nullopt;
    return std::vector<Move>{
        CentreRotation{F(c[0]), F(c[1]), F(c[2]), F(Degrees(theta)), F(n[0]), F(n[1]), F(n[2])}};
}

std::optional<std::vector<Move>> InSpace(const Affine& f)
{
    const Matrix& m = f.a;
    const std::array<double, 3>& t = f.t;
    if (IsDiagonal(m, 1)) {
        if (Zero(t[0]) && Zero(t[1]) && Zero(t[2])) return std::vector<Move>{};
        return std::vector<Move>{VectorTranslation{F(t[0]), F(t[1]), F(t[2])}};
    }
    if (IsRotation(m)) return Rotation(f);
    const double k = m[0][0];
    if (!Near(k, 1) && IsDiagonal(m, k)) {
        // The fixed point c = t / (1 - k).
        const double s = 1 - k;
        if (Near(k, -1))
            return std::vector<Move>{PointReflection{F(t[0] / s), F(t[1] / s), F(t[2] / s)}};
        return std::vector<Move>{Dilation{F(t[0] / s), F(t[1] / s), F(t[2] / s), F(k)}};
    }
    // A mirror in an upright plane keeps z as the line reflection does.
    if (Near(m[2][2], 1) && Zero(m[2][0]) && Zero(m[2][1]) && Zero(m[0][2]) && Zero(m[1][2]) &&
        Zero(t[2])) {
        std::optional<std::vector<Move>> plane = InThePlane(f);
        if (plane && plane->size() == 1 && std::holds_alternative<LineReflection>(plane->front()))
            return plane;
    }
    if (Zero(m[0][1]) && Zero(m[0][2]) && Zero(m[1][0]) && Zero(m[1][2]) && Zero(m[2][0]) &&
        Zero(m[2][1]) && Zero(t[0]) && Zero(t[1]) && Zero(t[2]))
        return std::vector<Move>{Scaling{F(m[0][0]), F(m[1][1]), F(m[2][2])}};
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Move>> AsOneMove(const Affine& map, int dim)
{
    return dim == 2 ? InThePlane(map) : InSpace(map);
}

std::u16string OneMoveLine(const Affine& map, int dim)
{
    const std::optional<std::vector<Move>> moves = AsOneMove(map, dim);
    if (!moves) return u"= 1 回の移動では表せません";
    if (moves->empty()) return u"= もとの位置";
    std::u16string line = u"=";
    for (std::size_t i = 0; i < moves->size(); ++i) {
        const Move& m = (*moves)[i];
        ReportForm form{.plane = dim == 2};
        // A turn the other way is named clockwise by the angle turned, as the dialog writes it.
        if (const auto* turn = std::get_if<CentreRotation>(&m); turn && form.plane)
            form.clockwise = turn->angle < 0;
        line += (i == 0 ? u" " : u" と ") + Report(m, form);
    }
    return line;
}
