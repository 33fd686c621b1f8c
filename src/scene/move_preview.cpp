/*
 * Draws the positions a move would give, then its marker, over the coordinate area. The surface's
 * watch and drawing state are taken aside first and put back at the end.
 */
#include "scene/move_preview.h"

#include "model/wire.h"
#include "raster/surface.h"
#include "scene/move_marker.h"
#include "scene/scene_host.h"
#include "view/palette.h"
#include "view/projection.h"

namespace {

constexpr int kDashed = 1;

void DrawPosition(Surface& a, const Figure& f)
{
    WalkWire(f.wire, [&](WireStep step, int k) {
        // Step indices outside the vertex array are skipped before f.vertices is read.
        if (k < 0 || k >= MAXCHOUTEN) return true;
        float X = 0, Y = 0;
        ProjectToScreen(f.vertices[k], X, Y);
        if (step == WireStep::Line) a.LineTo(X, Y, kPreviewColour);
        else a.PSet(X, Y, kPreviewColour);
        return true;
    });
}

} // namespace

void DrawMovePreview(const std::vector<Figure>& positions, const Marker& marker)
{
    Surface* a = CoodSurface();
    if (!a) return;
    // The scene's notes describe the picture the preview is drawn over, which comes back.
    SurfaceWatch* watch = a->Watch();
    // Detached before the first stroke and reattached after the state is restored, so the watch is
    // absent for both.
    a->SetWatch(nullptr);
    const PictureState kept = a->State();
    a->SetLineStyle(kDashed);
    for (const Figure& f : positions) DrawPosition(*a, f);
    a->SetLineStyle(0);
    DrawMarker(marker, kPreviewColour);
    a->SetState(kept);
    a->SetWatch(watch);
}
