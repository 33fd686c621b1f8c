/*
 * Paints the sheet's ready-made primitive lists onto a paged device, one list to a page, through a
 * single painter.
 */
#include "ui/main/print_exercise_sheet.h"

#include "scene/exercise_sheet_pages.h"
#include "widgets/display_list.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

void PaintExerciseSheetPage(QPainter& p, const QRectF& page, const PrimitiveList& list)
{
    // The smaller ratio keeps the whole sheet visible: with ratios of 2 across and 1 down, 1 is
    // used and the spare width is split into equal side margins.
    const double scale = std::min(page.width() / kSheetPageWidth, page.height() / kSheetPageHeight);
    p.save();
    p.fillRect(page, Qt::white);
    p.translate(page.left() + (page.width() - kSheetPageWidth * scale) / 2,
                page.top() + (page.height() - kSheetPageHeight * scale) / 2);
    list.ForEach(
        [&](const DrawPrimitive& prim) { DrawPrimitiveAt(p, prim, scale, ReplayMode::Vector); });
    p.restore();
}

bool PrintExerciseSheet(QPagedPaintDevice& device, const std::vector<PrimitiveList>& pages)
{
    QPainter p;
    if (!p.begin(&device)) return false;
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The painter begins on the first page, so a new page is asked for only before the later
        // ones.
        if (i > 0) device.newPage();
        PaintExerciseSheetPage(p, page, pages[i]);
    }
    return p.end();
}
