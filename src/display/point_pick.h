#pragma once

#include <QPoint>

// The point of the plane under a click on the coordinate area (pos in the area's widget
// coordinates, at any zoom), each coordinate rounded to the nearest 0.5. False, x and y
// unchanged, in 3D mode (a click there names no single point) or without the area.
bool PickPlanePoint(QPoint pos, float& x, float& y);
