#pragma once

#include "ui/main/worksheet.h"
#include "ui/main/worksheet_page.h"

class QPagedPaintDevice;

// The coordinate area's display list replayed as vectors: the worksheet's picture.
PicturePainter CoodPicturePainter();
// The size of that picture at 100 %; empty without a coordinate area.
QSize CoodPictureSize();

// Paints the worksheet on one page of a printer or a PDF writer, the coordinate area's picture
// replayed onto its painter. False when the device could not be painted on.
bool PrintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);
