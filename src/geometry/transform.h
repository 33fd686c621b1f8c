#pragma once

#include "geometry/move.h"
#include "model/figure.h"

#include <array>
#include <cstdint>

// The transformation parameters, program-wide; the dialogs write them, the steps read them.
extern float gIdouX, gIdouY, gIdouZ;
extern float gIdouCount; // rounded when used
extern float gRotateX, gRotateY, gRotateZ;
extern float gRotateAngle; // degrees
extern float gRotateCount; // rounded when used
extern float gScaleX, gScaleY, gScaleZ;
extern int16_t gScaleCount;
extern float gTaishoX, gTaishoY, gTaishoZ;
extern float gDegToRad;

// The rotation matrix of the last rotation step, rows 1 to 3 at indices 0 to 2.
extern std::array<Zahyo, 3> RotM;

// What the buttons' dialogs store (設定 and ＯＫ): a step's values and its count become the
// parameters above, which only these and the start values write.
void StoreStep(const Translation& m, float count);
void StoreStep(const AxisRotation& m, float count);
void StoreStep(const Scaling& m, int16_t count);
void StoreStep(const AxisReflection& m);
// Start values of the parameters (counts 0) and gDegToRad; no moves since the figure was read.
void StartTransformParameters();

// The refusals of the steps, checked before anything changes: true when the values can be
// used; false after the step's own message box ("移動量が x=0,y=0,z=0 です。", "拡大率が
// x=1,y=1,z=1 です。", "回転角が０です。" before "軸ベクトルが不正です。").
bool AcceptTranslation(float x, float y, float z);
bool AcceptScaling(float sx, float sy, float sz);
bool AcceptRotation(float angle, float ax, float ay, float az);

// Fills RotM for the rotation by angle degrees about the axis (normalised here); false after
// AcceptRotation's message, RotM then unchanged.
bool BuildRotM(float angle, float ax, float ay, float az);
// v := v turned by RotM, all three old coordinates read before any is written.
void ApplyRotM(Zahyo& v);

// Shows the message of m's refusal, if any (OK only, no icon, the application title): true when
// m can be applied.
bool AcceptMove(const Move& m);
// Applies m to the current figure, vertices 0 to gChoutenCount - 1; false after the message of
// its refusal, the figure then unchanged.
bool ApplyMove(const Move& m);
// Each step acts on vertices 0 to gChoutenCount - 1 only. true = applied; false = refused after
// its own message, figure unchanged.
bool TranslateFigure();
bool ScaleFigure();
bool RotateAboutAxis(float angle, float ax, float ay, float az);
bool ReflectFigure();

// The composed map of every move applied to the current figure since it was read (the steps
// below record it); ForgetMovesSinceRead starts it again as the identity.
Affine& MovesSinceRead();
void ForgetMovesSinceRead();

// Exact sign changes.
void HalfTurnX();
void HalfTurnY();
void HalfTurnZ();
void PointReflect();
