#pragma once

#include "raster/primitive_list.h"

#include <QRectF>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// Paints one page of the exercise sheet onto p, the core's A4 page fitted into page, centred, its
// primitives replayed as vectors.
void PaintExerciseSheetPage(QPainter& p, const QRectF& page, const PrimitiveList& list);

// Paints every page of the sheet, a page of the device each. False when the device could not be
// painted on.
bool PrintExerciseSheet(QPagedPaintDevice& device, const std::vector<PrimitiveList>& pages);
