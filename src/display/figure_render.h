#pragma once

#include <functional>

// Draws the current figure into the coordinate area: optionally erasing first (gClearEach), the
// edges along the wire text, the vertex letters (gShowNames), the vertex discs (disc option).
// Shows the waiting message meanwhile and leaves the formula panel empty. With 頂点の名前に ′ on,
// a figure moved from where it was read is named A′, B′, …; with 対応する点を結ぶ on, the lines
// from the noted start (see correspondence.h) are drawn before the edges.
void DrawFigure();

// True when some vertex differs from the saved copy, the figure as read (or as edited last).
bool MovedSinceRead();

// Test seam: called at the end of every drawing.
void SetDrawObserver(std::function<void()> observer);
