#pragma once

#include "raster/draw_primitive.h"

#include <QFont>
#include <QPoint>

// The core's drawing values as the desktop paints them.
inline QPoint ToQPoint(PixelPoint p) { return QPoint(p.x, p.y); }

// The desktop's font for a face at its pixel size, aliased as the picture areas write.
QFont ToQFont(const TextFont& font);
// The face and pixel size of a picture area's font; a family other than the three faces counts
// as the gothic one.
TextFont ToTextFont(const QFont& font);
