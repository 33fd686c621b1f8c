#pragma once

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

// Start values of the parameters (counts 0) and gDegToRad.
void StartTransformParameters();

// Each step acts on vertices 0 to gChoutenCount - 1 only. true = applied; false = refused after
// its own message, figure unchanged.
bool TranslateFigure();
bool ScaleFigure();
bool RotateAboutAxis(float angle, float ax, float ay, float az);
bool ReflectFigure();

// Exact sign changes.
void HalfTurnX();
void HalfTurnY();
void HalfTurnZ();
void PointReflect();
