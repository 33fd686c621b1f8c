#include "display/point_pick.h"

#include "display/display_areas.h"
#include "display/display_state.h"
#include "widgets/picture_area.h"

#include <cmath>

namespace {

// Adding 0 turns a rounded -0 into 0.
float NearestHalf(double units) { return static_cast<float>(std::round(units * 2) / 2) + 0.0f; }

} // namespace

bool PickPlanePoint(QPoint pos, float& x, float& y)
{
    PictureArea* a = CoodArea();
    if (!a || gDim != 2) return false;
    // The inverse of PlaneToPixelX/Y: 16 pixels a unit, origin at pixel (160, 160), y upwards.
    const QPointF p = a->InnerPixelAt(pos);
    x = NearestHalf((p.x() - 160.0) / 16.0);
    y = NearestHalf((160.0 - p.y()) / 16.0);
    return true;
}
