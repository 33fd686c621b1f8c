/*
 * Converts a click to the area's inner pixel, then to plane coordinates, passing on
 * PlanePointAtPixel's refusal.
 */
#include "display/point_pick.h"

#include "display/display_areas.h"
#include "view/projection.h"
#include "widgets/picture_area.h"

bool PickPlanePoint(QPoint pos, float& x, float& y)
{
    PictureArea* a = CoodArea();
    if (!a) return false;
    const QPointF p = a->InnerPixelAt(pos);
    return PlanePointAtPixel(p.x(), p.y(), x, y);
}
