/*
 * Supplies the coordinate area's picture and size to the worksheet painter and runs it over the
 * device's full page.
 */
#include "ui/main/print_worksheet.h"

#include "display/display_areas.h"
#include "widgets/picture_area.h"

#include <QPagedPaintDevice>
#include <QPainter>

PicturePainter CoodPicturePainter()
{
    // The area is looked up when the painter is called, not when it is made, so without an area
    // the picture is simply left out.
    return [](QPainter& painter, double scale) {
        if (const PictureArea* area = CoodArea())
            area->List().Replay(painter, scale, ReplayMode::Vector);
    };
}

QSize CoodPictureSize()
{
    const PictureArea* area = CoodArea();
    return area ? area->image().size() : QSize();
}

bool PrintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet)
{
    QPainter p;
    if (!p.begin(&device)) return false;
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    PaintWorksheet(p, page, sheet, CoodPictureSize(), CoodPicturePainter());
    return p.end();
}
