#pragma once

#include "model/figure.h"

#include <string>
#include <vector>

// 図形をかく: a figure drawn by clicks on the coordinate area in 2D, one vertex a click, each
// coordinate rounded to 0.5. While a drawing is in progress the window takes no other input; its
// lines so far stand over a kept copy of the picture, which Esc puts back as it was.

// The most vertices a drawn figure has: the wire names them A to Z.
constexpr int kMaxDrawnVertices = 26;

// The title of a drawn figure, on the panel as a figure's read, and the name of its undo entry.
inline constexpr char16_t kDrawnFigureTitle[] = u"かいた図形";
inline constexpr char16_t kDrawFigureEntry[] = u"図形をかく";

// What a click of a drawing did.
enum class DrawClick {
    Added, // a new vertex joined to the last
    Closed, // the first vertex again with 3 or more: the outline closed, the figure made
    Repeated, // the last vertex again: nothing
    Full, // a 27th vertex: refused, the user told
    Ignored // no drawing in progress, or the click names no point (3D)
};

// The figure of the vertices in order (z 0): the wire "A-B-C" open, "A-B-C-A" closed.
Figure DrawnFigure(const std::vector<Zahyo>& points, bool closed);

// Begins a drawing over the coordinate area as it is now; in 3D tells the user it draws only in
// 2D and returns false (nothing begins). False too while one is already in progress.
bool BeginFigureDrawing();
// True between BeginFigureDrawing and the drawing's end.
bool FigureDrawingActive();
// The vertices so far.
const std::vector<Zahyo>& FigureDrawingPoints();
// A click at pixel (X, Y) of the coordinate area's picture.
DrawClick ClickFigureDrawing(double X, double Y);
// Enter: with 2 or more vertices, the open outline becomes the figure (true); with fewer the
// drawing is abandoned as by Esc (false).
bool EndFigureDrawing();
// Esc: the drawing ends, the picture put back exactly as it was, nothing else changed.
void AbandonFigureDrawing();
// The start values: no drawing in progress.
void StartFigureDrawingState();
