/*
 * Holds the parameters of the lesson moves and turns them into move values and back. The Accept
 * routines only check, through AcceptMove, and the moves act on the figure through ApplyMove. Of
 * the moves here, only TranslateByVector also stores its values; for the others a caller uses
 * StoreMove when they should be remembered.
 */
#include "geometry/curriculum.h"

#include "geometry/transform.h"
#include "model/figure.h"

#include <type_traits>
#include <variant>

LessonMoveValues lessonMoves;

void StartCurriculumParameters() { lessonMoves = LessonMoveValues{}; }

// The vector has no fields of its own in lessonMoves; it shares the translation step's variables.
VectorTranslation StoredVector() { return {gIdouX, gIdouY, gIdouZ}; }

CentreRotation StoredTurn()
{
    const LessonMoveValues& v = lessonMoves;
    return {v.turnCentreX, v.turnCentreY, v.turnCentreZ, v.turnAngle,
            v.turnAxisX,   v.turnAxisY,   v.turnAxisZ};
}

LineReflection StoredLine()
{
    return {lessonMoves.lineX1, lessonMoves.lineY1, lessonMoves.lineX2, lessonMoves.lineY2};
}

PointReflection StoredPoint()
{
    return {lessonMoves.mirrorCentreX, lessonMoves.mirrorCentreY, lessonMoves.mirrorCentreZ};
}

Dilation StoredDilation()
{
    return {lessonMoves.dilationCentreX, lessonMoves.dilationCentreY, lessonMoves.dilationCentreZ,
            lessonMoves.dilationFactor};
}

// Picks the destination by the type held in the variant. Repeat counts and turnClockwise in
// lessonMoves are left as they are.
void StoreMove(const Move& move)
{
    std::visit(
        [](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            LessonMoveValues& v = lessonMoves;
            if constexpr (std::is_same_v<T, VectorTranslation> || std::is_same_v<T, Translation>) {
                // A vector and a plain translation end in the same variables; the current count is
                // passed along because a move carries none.
                StoreStep(Translation{m.x, m.y, m.z}, gIdouCount);
            } else if constexpr (std::is_same_v<T, CentreRotation>) {
                v.turnCentreX = m.cx;
                v.turnCentreY = m.cy;
                v.turnCentreZ = m.cz;
                v.turnAngle = m.angle;
                v.turnAxisX = m.ax;
                v.turnAxisY = m.ay;
                v.turnAxisZ = m.az;
            } else if constexpr (std::is_same_v<T, LineReflection>) {
                v.lineX1 = m.x1;
                v.lineY1 = m.y1;
                v.lineX2 = m.x2;
                v.lineY2 = m.y2;
            } else if constexpr (std::is_same_v<T, PointReflection>) {
                v.mirrorCentreX = m.cx;
                v.mirrorCentreY = m.cy;
                v.mirrorCentreZ = m.cz;
            } else if constexpr (std::is_same_v<T, Dilation>) {
                v.dilationCentreX = m.cx;
                v.dilationCentreY = m.cy;
                v.dilationCentreZ = m.cz;
                v.dilationFactor = m.k;
            } else if constexpr (std::is_same_v<T, AxisRotation>) {
                StoreStep(m, gRotateCount);
            } else if constexpr (std::is_same_v<T, Scaling>) {
                StoreStep(m, gScaleCount);
            } else if constexpr (std::is_same_v<T, AxisReflection>) {
                // This overload takes no repeat count, unlike those of the other steps.
                StoreStep(m);
            }
        },
        move);
}

bool AcceptVector(float a, float b, float c) { return AcceptMove(VectorTranslation{a, b, c}); }

bool AcceptCentreRotation(float cx, float cy, float cz, float angle, float ax, float ay, float az)
{
    return AcceptMove(CentreRotation{cx, cy, cz, angle, ax, ay, az});
}

bool AcceptLine(float x1, float y1, float x2, float y2)
{
    return AcceptMove(LineReflection{x1, y1, x2, y2});
}

bool AcceptPointCentre(float cx, float cy, float cz)
{
    return AcceptMove(PointReflection{cx, cy, cz});
}

bool AcceptDilation(float cx, float cy, float cz, float k)
{
    return AcceptMove(Dilation{cx, cy, cz, k});
}

bool TranslateByVector(float a, float b, float c)
{
    const VectorTranslation m{a, b, c};
    // The check comes before the store, so a refused vector leaves gIdouX, gIdouY and gIdouZ
    // unchanged.
    if (!AcceptMove(m)) return false;
    StoreMove(m);
    return ApplyMove(m);
}

bool RotateAboutCentre(float cx, float cy, float cz, float angle, float ax, float ay, float az)
{
    if (!ApplyMove(CentreRotation{cx, cy, cz, angle, ax, ay, az})) return false;
    // RotM is replaced only after the turn was applied. It holds the rotation alone; the shift to
    // the centre and back is not part of it.
    RotM = RotationMatrix(angle, ax, ay, az);
    return true;
}

bool ReflectInLine(float x1, float y1, float x2, float y2)
{
    return ApplyMove(LineReflection{x1, y1, x2, y2});
}

bool ReflectInPoint(float cx, float cy, float cz) { return ApplyMove(PointReflection{cx, cy, cz}); }

bool ScaleFromCentre(float cx, float cy, float cz, float k)
{
    return ApplyMove(Dilation{cx, cy, cz, k});
}
