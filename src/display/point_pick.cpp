#include "display/point_pick.h"

#include "display/display_areas.h"
#include "view/display_state.h"
#include "view/projection.h"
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
    const QPointF p = a->InnerPixelAt(pos);
    x = NearestHalf(PixelToPlaneX(p.x()));
    y = NearestHalf(PixelToPlaneY(p.y()));
    return true;
}
