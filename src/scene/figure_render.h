#pragma once

#include "model/figure.h"

#include <array>
#include <cstdint>
#include <functional>

// Draws the current figure into the coordinate area: optionally erasing first (gClearEach), the
// edges along the wire text, the vertex letters (gShowNames), the vertex discs (disc option).
// Shows the waiting message meanwhile and leaves the formula panel empty. A long wire keeps the
// window answering through the scene's host, and the host's stop (Esc) ends the edges there. With 頂点の名前に ′ on,
// a moved figure (see DrawnPositions) is named A′, B′, …; with 対応する点を結ぶ on, the lines
// from the noted start (see correspondence.h) are drawn before the edges.
void DrawFigure();

// Which positions of the figure have been drawn since it was read (or put back by ﾘｾｯﾄ): the
// first drawn position keeps A, B, …; once a position other than the one before it has been
// drawn, every later one is a moved figure, named A′, B′, … with 頂点の名前に ′ on, even where a
// run has come back to the start. Part of the program's snapshot, so undo puts it back.
struct DrawnPositions {
    bool moved = false;
    bool drawn = false;
    std::array<Zahyo, MAXCHOUTEN> last{};
    int16_t lastCount = 0;

    // Bit for bit, as the figure's own comparison.
    bool operator==(const DrawnPositions& o) const;
};
DrawnPositions& FigureDrawnPositions();
// The figure was read or put back as read: the next drawing is its first position again.
void ForgetDrawnPositions();

// Test seam: called at the end of every drawing.
void SetDrawObserver(std::function<void()> observer);
