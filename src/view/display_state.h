#pragma once

#include <cstdint>

// Display mode: 2 = plane, 3 = space (oblique projection).
extern int16_t gDim;
// Divisors of the oblique projection: x - z / gProjDivX, y - z / gProjDivY.
extern float gProjDivX;
extern float gProjDivY;
// Erase and redraw the axes before every drawing; print each vertex's letter. true = -1.
extern int16_t gClearEach;
extern int16_t gShowNames;

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// Start values: gDim 3, divisors 2.5 and 6.25, both flags off, no grid, the standard range.
void StartDisplayState();

// The grid (方眼): light grey lines at every unit under the axes, drawn at every clearing.
void SetGridShown(bool shown);
bool GridShown();
// The wide range (広く表示): 8 pixels a unit in place of 16, the origin where it is; the
// projection (projection.h) reads it at every call.
void SetWideView(bool wide);
bool WideView();

// Whether vertex discs are drawn, read at every drawing: the main window's disc option, which
// the window sets as the option is chosen; drawn when no window says otherwise.
void SetDiscsSelected(bool selected);
bool DiscsSelected();
