#pragma once

#include "model/figure.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Every move of the program as a value holding its own numbers, in the manner of a geometry
// library's transformation type: the buttons' four steps about the origin and the five moves of
// the lessons about a point or a line. Each has its refusal, its application to a figure, its
// report line, what it turns about (its marker) and the path its points take (its motion).

// 平行移動 by (x, y, z): the buttons' step; a zero vector is refused.
struct Translation {
    float x = 1, y = 0, z = 0;
    bool operator==(const Translation&) const = default;
};
// 回転移動 by angle degrees about the axis (ax, ay, az) through the origin.
struct AxisRotation {
    float angle = 30;
    float ax = 0, ay = 0, az = 1;
    bool operator==(const AxisRotation&) const = default;
};
// 拡大縮小 from the origin by a factor per axis; a factor of 0 leaves its axis as it is.
struct Scaling {
    float sx = 0.8f, sy = 0.8f, sz = 0.8f;
    bool operator==(const Scaling&) const = default;
};
// 対称移動: a half turn about the axis (ax, ay, az) through the origin.
struct AxisReflection {
    float ax = 1, ay = 0, az = 0;
    bool operator==(const AxisReflection&) const = default;
};
// ベクトルで平行移動: the translation, with values that must be finite numbers.
struct VectorTranslation {
    float x = 1, y = 0, z = 0;
    bool operator==(const VectorTranslation&) const = default;
};
// 点を中心に回転: angle degrees about the axis through the centre.
struct CentreRotation {
    float cx = 0, cy = 0, cz = 0;
    float angle = 90;
    float ax = 0, ay = 0, az = 1;
    bool operator==(const CentreRotation&) const = default;
};
// 直線について対称: x and y mirrored in the line through two points of the xy-plane; z kept.
struct LineReflection {
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    bool operator==(const LineReflection&) const = default;
};
// 点について対称: every coordinate mirrored about the centre.
struct PointReflection {
    float cx = 0, cy = 0, cz = 0;
    bool operator==(const PointReflection&) const = default;
};
// 点を中心に拡大縮小: every distance from the centre times k.
struct Dilation {
    float cx = 0, cy = 0, cz = 0;
    float k = 2;
    bool operator==(const Dilation&) const = default;
};

using Move = std::variant<Translation, AxisRotation, Scaling, AxisReflection, VectorTranslation,
                          CentreRotation, LineReflection, PointReflection, Dilation>;

// The message that refuses m, or nothing when it can be applied: a value that is not a finite
// number (the lessons' moves), a zero vector, angle or axis, a factor of 1 or 0, two equal points.
std::optional<std::u16string> Refusal(const Move& m);

// Moves the first count vertices (count held to 0..MAXCHOUTEN) by m, which must not be refused.
// The buttons' steps in single precision as they have always computed. The lesson moves compute
// each new coordinate in double precision from the single-precision values and round it once,
// a rotation by a whole multiple of 90° with the exact sine and cosine: a quarter or half turn of
// a grid point about a grid point lands on a grid point exactly.
void Apply(const Move& m, std::array<Zahyo, MAXCHOUTEN>& vertices, int16_t count);
// The figure moved by m, and by each of moves in turn; refused moves leave it as it is.
Figure Moved(Figure figure, const Move& m);
Figure Moved(Figure figure, const std::vector<Move>& moves);

// How a lesson move's report line is written: in space with the buttons' spacing, or in the
// plane as the 2D dialogs show it, (x, y) with no z and no axis; a turn made clockwise names its
// direction and writes the angle turned that way (the move's own angle negated).
struct ReportForm {
    bool plane = false;
    bool clockwise = false;
    bool operator==(const ReportForm&) const = default;
};

// The report line. The buttons' steps with the number-to-text rule: "平行移動( 1, 0, 0)",
// "回転移動( 0, 0, 1)  30°". The lesson moves with numbers as the worksheet writes them
// (SchoolNumberText), in space: "回転移動 中心( 2, 1, 0)  90°" (with " 軸( 1, 0, 0)" before the
// angle for another axis), "対称移動 直線( 0, 0)-( 1, 0.5)", "点対称移動 中心( 2, 1, 0)",
// "拡大縮小 中心( 2, 1, 0) 倍率 2"; in the plane: "平行移動(3, -2)", "回転移動 中心(2, 1) 90°",
// "回転移動 中心(2, 1) 時計回り 90°", "対称移動 直線(0, 0)-(1, 1)", "点対称移動 中心(1, 0)",
// "拡大縮小 中心(-2, -1) 倍率 2". form matters to the lesson moves only.
std::u16string Report(const Move& m, ReportForm form = {});

// What a move turns about, drawn beside each drawn position: the lessons' centres and lines.
struct Marker {
    enum class Kind { None, Centre, Line };
    Kind kind = Kind::None;
    Zahyo centre{};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Line: its two points
    bool operator==(const Marker&) const = default;
};
Marker MarkerOf(const Move& m);

// How the vertices move from one drawn position to the next, for the lines that join them.
struct Motion {
    enum class Path { Straight, Arc, Ray };
    Path path = Path::Straight;
    // Arc: the centre in the plane; Ray: the centre of the scaling.
    Zahyo centre{};
    // Arc: the angle turned, in degrees, counter-clockwise on the screen.
    float angle = 0;
    bool operator==(const Motion&) const = default;
};
// The path of a rotation by angle about the axis (ax, ay, az) through centre: in the plane
// (dim 2) a turn about the z direction is an arc about the centre, any other one a segment.
Motion RotationMotion(int dim, float angle, float ax, float ay, float az, Zahyo centre = {});
// The path of m's points in the display mode dim (2 or 3).
Motion MotionOf(const Move& m, int dim);

// A move as an affine map x ↦ A x + t in double precision, for combining moves.
struct Affine {
    std::array<std::array<double, 3>, 3> a{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<double, 3> t{0, 0, 0};
    bool operator==(const Affine&) const = default;
};
Affine AffineOf(const Move& m);
// The map that applies first, then second.
Affine Then(const Affine& first, const Affine& second);
// The move that undoes m, where one of the same kind does (a scaling by 0 on an axis leaves it).
std::optional<Move> Inverse(const Move& m);

// v := v turned by the rotation matrix m (rows at indices 0 to 2), all three old coordinates
// read before any is written.
void TurnBy(const std::array<Zahyo, 3>& m, Zahyo& v);
// The rotation matrix by angle degrees about the axis (normalised here), rows at indices 0 to 2,
// the sine and cosine the true values rounded once to single precision.
std::array<Zahyo, 3> RotationMatrix(float angle, float ax, float ay, float az);
