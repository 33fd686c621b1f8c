#pragma once

#include "geometry/move.h"

#include <cstdint>

// The moves of the school lessons on 図形の移動, beside the steps about the origin: a translation
// by a vector, a rotation about a centre, a reflection in a line of the xy-plane, a point
// reflection about a centre, a scaling from a centre. Each moves the centre to the origin, applies
// the step's own matrix or sign change in single precision, and moves back (the line's mirror
// rounds each new coordinate once); each acts on the vertices 0 to gChoutenCount - 1 of gChouten
// only, and none draws or reports.

// Their parameters, program-wide like the steps' own: the dialogs write them, the main window's
// commands read them. The vector of ベクトルで平行移動 is gIdouX, gIdouY, gIdouZ (transform.h),
// so the 平行移動 icon and a composite "T" repeat it.
struct LessonMoveValues {
    int16_t vectorCount = 1;
    float turnCentreX = 0, turnCentreY = 0, turnCentreZ = 0;
    float turnAxisX = 0, turnAxisY = 0, turnAxisZ = 1; // direction, any length but 0
    float turnAngle = 90; // degrees, counter-clockwise about the axis
    bool turnClockwise = false; // in the plane: the angle turned clockwise
    int16_t turnCount = 1;
    float lineX1 = 0, lineY1 = 0, lineX2 = 1, lineY2 = 1; // two points of the mirror line, z = 0
    float mirrorCentreX = 0, mirrorCentreY = 0, mirrorCentreZ = 0;
    float dilationCentreX = 0, dilationCentreY = 0, dilationCentreZ = 0;
    float dilationFactor = 2; // negative: the image lies on the other side of the centre
    int16_t dilationCount = 1;
};
extern LessonMoveValues lessonMoves;

void StartCurriculumParameters();
// The stored values as moves.
VectorTranslation StoredVector();
CentreRotation StoredTurn();
LineReflection StoredLine();
PointReflection StoredPoint();
Dilation StoredDilation();
// m's values become the stored values of its command, as if typed into its dialog.
void StoreMove(const Move& m);

// The refusals, checked before anything changes. Each returns true when the values can be used,
// false after its message box (OK only, no icon, the application title):
// - any value not finite: DamagedNumberMessage("移動") (figure_file.h), checked first;
// - a zero vector, a zero angle, a zero axis, a factor of 1: the steps' own messages
//   (transform.h, AcceptTranslation, AcceptRotation, AcceptScaling);
// - a factor of 0: "倍率が０です。"; two equal points of a line: "直線の2点が同じです。".
bool AcceptVector(float a, float b, float c);
bool AcceptCentreRotation(float cx, float cy, float cz, float angle, float ax, float ay, float az);
bool AcceptLine(float x1, float y1, float x2, float y2);
bool AcceptPointCentre(float cx, float cy, float cz);
bool AcceptDilation(float cx, float cy, float cz, float k);

// The moves. Each returns true when applied; false when its Accept routine refused (the user has
// been told), the figure and the parameters then unchanged.
// Stores (a, b, c) as gIdouX, gIdouY, gIdouZ, then applies TranslateFigure once.
bool TranslateByVector(float a, float b, float c);
// Turns by angle degrees about the axis (ax, ay, az) through the centre, with RotM.
bool RotateAboutCentre(float cx, float cy, float cz, float angle, float ax, float ay, float az);
// Mirrors x and y in the line through (x1, y1) and (x2, y2); z is kept. A line parallel to an
// axis or to y = ±x mirrors exactly (y = x swaps x and y).
bool ReflectInLine(float x1, float y1, float x2, float y2);
// Every coordinate mirrored about the centre, exactly when the differences to it are exact.
bool ReflectInPoint(float cx, float cy, float cz);
// Every coordinate's distance from the centre multiplied by k.
bool ScaleFromCentre(float cx, float cy, float cz, float k);
