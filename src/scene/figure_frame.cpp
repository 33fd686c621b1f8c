#include "scene/figure_frame.h"

#include "model/wire.h"
#include "raster/surface.h"
#include "scene/figure_render.h"
#include "scene/scene_host.h"
#include "view/palette.h"
#include "view/projection.h"

void DrawFigureFrame(const std::array<Zahyo, MAXCHOUTEN>& at)
{
    Surface* a = CoodSurface();
    if (!a) return;
    // The frame is taken back by putting the picture back: what it draws is no image to note.
    PictureNotes& notes = CoodPictureNotes();
    const PictureNotes before = notes;
    const PictureState state = a->State();
    WalkWire(gWire, [&](WireStep step, int k) {
        double X = 0, Y = 0;
        ProjectToScreenForLine(at[k], X, Y);
        if (step == WireStep::Line) a->LineTo(X, Y, PaletteColor(0));
        else a->PSet(X, Y, a->ForeColor());
        return true;
    });
    a->SetState(state);
    notes = before;
}
