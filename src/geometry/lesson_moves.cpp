/*
 * Converts between the flat list of numbers in a dialog's boxes and a typed move with its count
 * and report form. TypedValues and MoveOf are the two directions and must keep the same order of
 * values for each kind. LessonMoveOf puts in the plane's values and negates a clockwise angle, and
 * LessonMoveBoxValues takes that negation back. The stored parameters therefore hold the angle as
 * typed, with the direction kept beside it in lessonMoves.
 */
#include "geometry/lesson_moves.h"

#include "geometry/curriculum.h"

#include <type_traits>
#include <variant>

namespace {

float At(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; }

// The fraction is cut off, so 2.9 becomes 2, and a missing count becomes 0, not 1.
int16_t CountAt(const std::vector<float>& v, std::size_t i)
{
    return static_cast<int16_t>(At(v, i));
}

// The index of a turn's angle among its boxes' values.
constexpr std::size_t kAngle = 3;

// The values of space only of kind, each with what the plane puts in its place.
struct PlaneValue {
    std::size_t index;
    float value;
};
// The indices follow the order of TypedValues: for a turn, 2 is the centre's z and 4 to 6 are the
// axis, which becomes (0, 0, 1). A mirror line has only x and y values, so nothing is replaced.
std::vector<PlaneValue> PlaneValues(LessonMove kind)
{
    switch (kind) {
    case LessonMove::Vector: return {{2, 0}};
    case LessonMove::CentreRotation: return {{2, 0}, {4, 0}, {5, 0}, {6, 1}};
    case LessonMove::LineReflection: return {};
    case LessonMove::PointReflection: return {{2, 0}};
    case LessonMove::Dilation: return {{2, 0}};
    }
    return {};
}

// Whatever matches none of the four tests counts as Vector, so callers should pass only moves of
// this menu.
LessonMove KindOf(const Move& move)
{
    if (std::holds_alternative<CentreRotation>(move)) return LessonMove::CentreRotation;
    if (std::holds_alternative<LineReflection>(move)) return LessonMove::LineReflection;
    if (std::holds_alternative<PointReflection>(move)) return LessonMove::PointReflection;
    if (std::holds_alternative<Dilation>(move)) return LessonMove::Dilation;
    return LessonMove::Vector;
}

// The values of run's move in its boxes' order.
std::vector<float> TypedValues(const LessonMoveRun& run)
{
    const float count = run.count;
    return std::visit(
        [count](const auto& m) -> std::vector<float> {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, VectorTranslation>) return {m.x, m.y, m.z, count};
            if constexpr (std::is_same_v<T, CentreRotation>)
                return {m.cx, m.cy, m.cz, m.angle, m.ax, m.ay, m.az, count};
            if constexpr (std::is_same_v<T, LineReflection>) return {m.x1, m.y1, m.x2, m.y2};
            if constexpr (std::is_same_v<T, PointReflection>) return {m.cx, m.cy, m.cz};
            if constexpr (std::is_same_v<T, Dilation>) return {m.cx, m.cy, m.cz, m.k, count};
            return {};
        },
        run.move);
}

// The move of such values in space.
LessonMoveRun MoveOf(LessonMove kind, const std::vector<float>& v)
{
    switch (kind) {
    case LessonMove::Vector:
        return {VectorTranslation{At(v, 0), At(v, 1), At(v, 2)}, CountAt(v, 3)};
    case LessonMove::CentreRotation:
        return {
            CentreRotation{At(v, 0), At(v, 1), At(v, 2), At(v, 3), At(v, 4), At(v, 5), At(v, 6)},
            CountAt(v, 7)};
    case LessonMove::LineReflection:
        return {LineReflection{At(v, 0), At(v, 1), At(v, 2), At(v, 3)}, 1};
    case LessonMove::PointReflection: return {PointReflection{At(v, 0), At(v, 1), At(v, 2)}, 1};
    case LessonMove::Dilation:
        return {Dilation{At(v, 0), At(v, 1), At(v, 2), At(v, 3)}, CountAt(v, 4)};
    }
    return {};
}

// The kind is tested as well as the flag because index kAngle holds something else in other kinds,
// such as the factor of a dilation, which must not change sign.
bool Clockwise(const LessonMoveRun& run)
{
    return run.form.clockwise && std::holds_alternative<CentreRotation>(run.move);
}

} // namespace

LessonMoveRun StoredLessonMove(LessonMove kind)
{
    switch (kind) {
    case LessonMove::Vector: return {StoredVector(), lessonMoves.vectorCount};
    case LessonMove::CentreRotation: return {StoredTurn(), lessonMoves.turnCount};
    case LessonMove::LineReflection: return {StoredLine(), 1};
    case LessonMove::PointReflection: return {StoredPoint(), 1};
    case LessonMove::Dilation: return {StoredDilation(), lessonMoves.dilationCount};
    }
    return {};
}

bool StoredClockwise() { return lessonMoves.turnClockwise; }

LessonMoveRun StoredLessonMoveIn(LessonMove kind, int dim)
{
    // The stored direction counts only in 2D. With 90 and clockwise stored, dim 2 gives a move of
    // -90° while dim 3 gives 90°.
    const ReportForm form{.plane = dim == 2, .clockwise = dim == 2 && StoredClockwise()};
    return LessonMoveOf(kind, LessonMoveBoxValues(StoredLessonMove(kind)), form);
}

bool SpaceOnlyValue(LessonMove kind, std::size_t index)
{
    for (const PlaneValue& p : PlaneValues(kind))
        if (p.index == index) return true;
    return false;
}

std::vector<float> LessonMoveBoxValues(const LessonMoveRun& run)
{
    std::vector<float> values = TypedValues(run);
    if (Clockwise(run)) values[kAngle] = -values[kAngle];
    return values;
}

LessonMoveRun LessonMoveOf(LessonMove kind, const std::vector<float>& typed, ReportForm form)
{
    std::vector<float> v = typed;
    if (form.plane) {
        for (const PlaneValue& p : PlaneValues(kind)) {
            // A short list grows to reach the index: {2, 1, 0, 90} for a turn becomes seven values
            // ending in the axis (0, 0, 1), and the count, still missing, reads as 0.
            if (p.index >= v.size()) v.resize(p.index + 1, 0.0f);
            v[p.index] = p.value;
        }
    }
    // For other kinds the flag is cleared, so the stored form never claims a direction for a move
    // that does not turn.
    if (kind != LessonMove::CentreRotation) form.clockwise = false;
    else if (form.clockwise && kAngle < v.size()) v[kAngle] = -v[kAngle];
    LessonMoveRun run = MoveOf(kind, v);
    run.form = form;
    return run;
}

void StoreLessonMove(const LessonMoveRun& run)
{
    // Passing the box values through the default form drops the clockwise negation: a run whose
    // move turns by -90° clockwise is stored as 90.
    StoreMove(LessonMoveOf(KindOf(run.move), LessonMoveBoxValues(run)).move);
    // A turn made in space has no choice of direction, so the one stored earlier is kept.
    if (run.form.plane && std::holds_alternative<CentreRotation>(run.move))
        lessonMoves.turnClockwise = run.form.clockwise;
    if (std::holds_alternative<VectorTranslation>(run.move)) lessonMoves.vectorCount = run.count;
    else if (std::holds_alternative<CentreRotation>(run.move)) lessonMoves.turnCount = run.count;
    else if (std::holds_alternative<Dilation>(run.move)) lessonMoves.dilationCount = run.count;
}

std::u16string LessonMoveReport(const LessonMoveRun& run) { return Report(run.move, run.form); }
