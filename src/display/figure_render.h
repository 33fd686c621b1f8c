#pragma once

// Draws the current figure into the coordinate area: optionally erasing first (gClearEach), the
// edges along the wire text, the vertex letters (gShowNames), the vertex discs (disc option).
// Shows the waiting message meanwhile and leaves the formula panel empty.
void DrawFigure();

#include <functional>

// Test seam: called at the end of every drawing.
void SetDrawObserver(std::function<void()> observer);
