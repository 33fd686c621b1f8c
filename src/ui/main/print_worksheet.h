#pragma once

#include "ui/main/worksheet.h"

class QPagedPaintDevice;

// Paints the worksheet on one page of a printer or a PDF writer, the coordinate area's picture
// replayed onto its painter. False when the device could not be painted on.
bool PrintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);
