#pragma once

#include "geometry/move.h"
#include "model/figure.h"

#include <array>
#include <cstdint>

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
