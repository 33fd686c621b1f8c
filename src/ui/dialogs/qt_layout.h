#pragma once

#include "layout/window_layout.h"

#include <QColor>
#include <QRect>

// The core's layout at the desktop's edge: a rectangle in twips and a colour.
inline QRect QRectOf(const LayoutRect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline QColor QColourOf(int rgb) { return QColor(QRgb(rgb)); }
