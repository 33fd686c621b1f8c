#include "ui/main/print_worksheet.h"

#include "display/display_areas.h"
#include "platform/widgets/picture_area.h"
#include "ui/main/worksheet_page.h"

#include <QPagedPaintDevice>
#include <QPainter>

bool PrintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet)
{
    QPainter p;
    if (!p.begin(&device)) return false;
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const PictureArea* area = CoodArea();
    const QSize size = area ? area->image().size() : QSize();
    PaintWorksheet(p, page, sheet, size, [area](QPainter& painter, double scale) {
        painter.scale(scale, scale);
        painter.drawImage(0, 0, area->image());
    });
    return p.end();
}
