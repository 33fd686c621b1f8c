/*
 * Keeps the stored move parameters and applies moves to the current figure's vertices in gChouten.
 * A move with values is first checked for refusal, then changes the vertices, then is composed
 * into MovesSinceRead; a refused one touches neither. The exact half turns and the point
 * reflection take no values, so they skip the check.
 */
#include "geometry/transform.h"

#include "geometry/move.h"
#include "platform/message_box.h"

#include <cmath>

float gIdouX = 1, gIdouY = 0, gIdouZ = 0;
float gIdouCount = 0;
float gRotateX = 0, gRotateY = 0, gRotateZ = 1;
float gRotateAngle = 30;
float gRotateCount = 0;
float gScaleX = 0.8f, gScaleY = 0.8f, gScaleZ = 0.8f;
int16_t gScaleCount = 0;
float gTaishoX = 1, gTaishoY = 0, gTaishoZ = 0;
// atan(1) is a quarter of pi, so this is pi / 180, about 0.01745.
float gDegToRad = static_cast<float>(std::atan(1.0)) / 45.0f;
std::array<Zahyo, 3> RotM{};

void StartTransformParameters()
{
    gIdouX = 1;
    gIdouY = 0;
    gIdouZ = 0;
    gRotateX = 0;
    gRotateY = 0;
    gRotateZ = 1;
    gRotateAngle = 30;
    gScaleX = gScaleY = gScaleZ = 0.8f;
    gTaishoX = 1;
    gTaishoY = 0;
    gTaishoZ = 0;
    gIdouCount = 0;
    gRotateCount = 0;
    gScaleCount = 0;
    gDegToRad = static_cast<float>(std::atan(1.0)) / 45.0f;
    // Only the composed map restarts; the vertices stay as they are.
    ForgetMovesSinceRead();
}

void StoreStep(const Translation& m, float count)
{
    gIdouX = m.x;
    gIdouY = m.y;
    gIdouZ = m.z;
    gIdouCount = count;
}

void StoreStep(const AxisRotation& m, float count)
{
    gRotateX = m.ax;
    gRotateY = m.ay;
    gRotateZ = m.az;
    gRotateAngle = m.angle;
    gRotateCount = count;
}

void StoreStep(const Scaling& m, int16_t count)
{
    gScaleX = m.sx;
    gScaleY = m.sy;
    gScaleZ = m.sz;
    gScaleCount = count;
}

void StoreStep(const AxisReflection& m)
{
    gTaishoX = m.ax;
    gTaishoY = m.ay;
    gTaishoZ = m.az;
}

bool AcceptMove(const Move& m)
{
    if (const std::optional<std::u16string> refusal = Refusal(m)) {
        ShowMessage(*refusal);
        return false;
    }
    return true;
}

bool AcceptTranslation(float x, float y, float z) { return AcceptMove(Translation{x, y, z}); }

bool AcceptScaling(float sx, float sy, float sz) { return AcceptMove(Scaling{sx, sy, sz}); }

bool AcceptRotation(float angle, float ax, float ay, float az)
{
    return AcceptMove(AxisRotation{angle, ax, ay, az});
}

Affine& MovesSinceRead()
{
    static Affine moves;
    return moves;
}

void ForgetMovesSinceRead() { MovesSinceRead() = Affine{}; }

namespace {

// The new move goes second in Then, after the earlier ones; the order matters, since translating
// and then turning differs from turning and then translating.
void Record(const Move& m) { MovesSinceRead() = Then(MovesSinceRead(), AffineOf(m)); }

} // namespace

bool ApplyMove(const Move& m)
{
    if (!AcceptMove(m)) return false;
    Apply(m, gChouten, gChoutenCount);
    Record(m);
    return true;
}

bool TranslateFigure() { return ApplyMove(Translation{gIdouX, gIdouY, gIdouZ}); }

bool ScaleFigure() { return ApplyMove(Scaling{gScaleX, gScaleY, gScaleZ}); }

bool BuildRotM(float angle, float ax, float ay, float az)
{
    if (!AcceptRotation(angle, ax, ay, az)) return false;
    RotM = RotationMatrix(angle, ax, ay, az);
    return true;
}

void ApplyRotM(Zahyo& v) { TurnBy(RotM, v); }

// Works through RotM, which therefore still holds this rotation's matrix afterwards.
bool RotateAboutAxis(float angle, float ax, float ay, float az)
{
    if (!BuildRotM(angle, ax, ay, az)) return false;
    for (int i = 0; i < VerticesInUse(); ++i) ApplyRotM(gChouten[i]);
    Record(AxisRotation{angle, ax, ay, az});
    return true;
}

// Reflecting in an axis is a half turn about it, so this overwrites RotM, records a 180 degree
// rotation and gives the rotation's refusals.
bool ReflectFigure() { return RotateAboutAxis(180, gTaishoX, gTaishoY, gTaishoZ); }

// A half turn about x only flips y and z: (1, 2, 3) becomes (1, -2, -3). Sign changes add no
// rounding, unlike a matrix from a computed sine.
void HalfTurnX()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].y = -gChouten[i].y;
        gChouten[i].z = -gChouten[i].z;
    }
    Record(AxisReflection{1, 0, 0});
}

void HalfTurnY()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].z = -gChouten[i].z;
    }
    Record(AxisReflection{0, 1, 0});
}

void HalfTurnZ()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].y = -gChouten[i].y;
    }
    Record(AxisReflection{0, 0, 1});
}

// (1, 2, 3) becomes (-1, -2, -3), which no rotation can do, so it is recorded as its own kind of
// move.
void PointReflect()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].y = -gChouten[i].y;
        gChouten[i].z = -gChouten[i].z;
    }
    Record(PointReflection{});
}
