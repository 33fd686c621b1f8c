#pragma once

#include "model/figure.h"
#include "raster/surface.h"
#include "scene/scene_host.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Draws the current figure into the coordinate area: optionally erasing first (gClearEach), the
// edges along the wire text, the vertex letters (gShowNames), the vertex discs (disc option).
// Shows the waiting message meanwhile and leaves the formula panel empty. A long wire keeps the
// window answering through the scene's host, and the host's stop (Esc) ends the edges there. With
// 頂点の名前に ′ on, the images (see DrawnPositions) are named A′, A″, A₃, … (vertex_names.h), each
// name in the first free place around its vertex (clear of the names placed before in the picture
// and of the axes' labels), and the position drawn is the newest: its edges in kNewestColour,
// while the newest before it is drawn again as it would have been (see PictureNotes). With
// 対応する点を結ぶ on, the lines from the noted start (see correspondence.h) are drawn before the
// edges.
void DrawFigure();

// Which positions of the figure have been drawn since it was read (or put back by ﾘｾｯﾄ): the
// first drawn position is the figure itself, named A, B, …; each drawn position other than the one
// drawn before it is the next image, named A′, A″, A₃, … with 頂点の名前に ′ on, even where a run
// has come back to the start; drawing the same position again (表示) makes no new image. Part of
// the program's snapshot, so undo puts the names back.
struct DrawnPositions {
    int32_t images = 0;
    bool drawn = false;
    std::array<Zahyo, MAXCHOUTEN> last{};
    int16_t lastCount = 0;

    // Bit for bit, as the figure's own comparison.
    bool operator==(const DrawnPositions& o) const;
};
DrawnPositions& FigureDrawnPositions();
// The figure was read, put back as read or confirmed in the editor: the next drawing is its first
// position again.
void ForgetDrawnPositions();

// What the scene notes of the coordinate area's picture since its last erase, with 頂点の名前に ′
// on: the boxes its vertex names were placed in, and the newest position: the picture before its
// edges, everything drawn since, and how many of those are its edges (their normal colours black
// for lines, pointColour for the wire's single points), to draw them again in the normal colour
// once the next position is drawn. Part of the program's snapshot, as the picture is.
struct PictureNotes {
    std::vector<PixelBox> names;
    // Null while there is no newest position to draw again.
    PictureKeep beforeNewest;
    std::vector<DrawPrimitive> sinceNewest;
    int32_t newestEdges = 0;
    Rgb pointColour = 0;

    // The pictures by what they show.
    bool operator==(const PictureNotes& o) const;
};
PictureNotes& CoodPictureNotes();
// None yet, as at start.
void ForgetPictureNotes();

// Test seam: called at the end of every drawing.
void SetDrawObserver(std::function<void()> observer);
