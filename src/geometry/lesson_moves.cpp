#include "geometry/lesson_moves.h"

#include "geometry/curriculum.h"

#include <type_traits>
#include <variant>

namespace {

float At(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; }

int16_t CountAt(const std::vector<float>& v, std::size_t i)
{
    return static_cast<int16_t>(At(v, i));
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

std::vector<float> LessonMoveBoxValues(const LessonMoveRun& run)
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

LessonMoveRun LessonMoveOf(LessonMove kind, const std::vector<float>& v)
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

void StoreLessonMove(const LessonMoveRun& run)
{
    StoreMove(run.move);
    if (std::holds_alternative<VectorTranslation>(run.move)) lessonMoves.vectorCount = run.count;
    else if (std::holds_alternative<CentreRotation>(run.move)) lessonMoves.turnCount = run.count;
    else if (std::holds_alternative<Dilation>(run.move)) lessonMoves.dilationCount = run.count;
}
