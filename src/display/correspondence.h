#pragma once

#include "model/figure.h"

#include <array>
#include <cstdint>

// How the vertices move from one drawn position to the next, for the lines that join them.
struct Motion {
    enum class Path { Straight, Arc, Ray };
    Path path = Path::Straight;
    // Arc: the centre in the plane; Ray: the centre of the scaling.
    Zahyo centre{};
    // Arc: the angle turned, in degrees, counter-clockwise on the screen.
    float angle = 0;
};

// The path of a rotation by angle about the axis (ax, ay, az) through centre: in 2D a turn about
// the z direction is an arc about the centre, any other rotation a straight segment.
Motion RotationMotion(float angle, float ax, float ay, float az, Zahyo centre = {});

// The current vertices become where the next drawing's lines start, moving along motion.
void NoteMotionStart(const Motion& motion = {});
// The same from given vertices, for a step that moved the figure before it was noted.
void NoteMotionStart(const std::array<Zahyo, MAXCHOUTEN>& from, int16_t count,
                     const Motion& motion = {});
// The next drawing joins nothing.
void ForgetMotion();

// Called by DrawFigure before the edges: with 対応する点を結ぶ on and a start noted, each moved
// vertex is joined to its start by a dashed RGB(0, 160, 0) line or arc. The note is used up
// either way; the area's drawing position and line style stay as they were.
void DrawCorrespondence();
