// The page's 図形をかく: the drawing's clicks, Enter and Esc, the figure made recorded in the
// page's history as one entry from the state before the drawing began, as the desktop records it.
#include "program/figure_drawing.h"
#include "program/history.h"
#include "program/program_snapshot.h"
#include "web/session.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <utility>

namespace {

// The state as the drawing began, for its entry.
std::optional<ProgramSnapshot>& Before()
{
    static std::optional<ProgramSnapshot> before;
    return before;
}

// The drawing has ended: with a figure made, its one entry.
int Ended(bool made)
{
    std::optional<ProgramSnapshot> before = std::move(Before());
    Before().reset();
    if (made && before) RecordEntry(kDrawFigureEntry, EntryKind::ReadsFigure, std::move(*before));
    return made ? 1 : 0;
}

} // namespace

// Each returns 1 as the text says, 0 otherwise.
extern "C" {

// 図形をかく: 1 when a drawing began (in 3D the user is told it draws only in 2D).
EMSCRIPTEN_KEEPALIVE int tessaro_begin_drawing()
{
    ProgramSnapshot before = TakeSnapshot();
    if (!BeginFigureDrawing()) return 0;
    Before() = std::move(before);
    return 1;
}

// A click at pixel (x, y) of the coordinate area's picture: 1 when it closed the outline and
// the drawing has ended with its figure.
EMSCRIPTEN_KEEPALIVE int tessaro_drawing_click(double x, double y)
{
    if (!FigureDrawingActive()) return 0;
    return ClickFigureDrawing(x, y) == DrawClick::Closed ? Ended(true) : 0;
}

// Enter: the drawing ends, 1 with the figure made (2 or more vertices).
EMSCRIPTEN_KEEPALIVE int tessaro_drawing_end()
{
    if (!FigureDrawingActive()) return 0;
    return Ended(EndFigureDrawing());
}

// Esc: the drawing ends with the picture as it was.
EMSCRIPTEN_KEEPALIVE int tessaro_drawing_abandon()
{
    AbandonFigureDrawing();
    Ended(false);
    return 1;
}

// 1 while a drawing is in progress.
EMSCRIPTEN_KEEPALIVE int tessaro_drawing_active() { return FigureDrawingActive() ? 1 : 0; }

} // extern "C"
