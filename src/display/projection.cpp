/*
 * Maps figure coordinates to pixels at 16 per unit, with the origin at (160, 160) and y upwards:
 * (2, 3) becomes (192, 112).
 */
#include "display/projection.h"

#include "display/display_state.h"

float PlaneToPixelX(float x) { return 16.0f * x + 160.0f; }
float PlaneToPixelY(float y) { return 160.0f - 16.0f * y; }

void ProjectToScreen(const Zahyo& v, float& X, float& Y)
{
    float px = v.x, py = v.y;
    if (gDim == 3) {
        px = v.x - v.z / gProjDivX;
        py = v.y - v.z / gProjDivY;
    }
    X = PlaneToPixelX(px);
    Y = PlaneToPixelY(py);
}

// Converts in place, so call it once per segment.
void SegmentToScreen(ScreenLine& r)
{
    r.x1 = PlaneToPixelX(r.x1);
    r.y1 = PlaneToPixelY(r.y1);
    r.x2 = PlaneToPixelX(r.x2);
    r.y2 = PlaneToPixelY(r.y2);
}
