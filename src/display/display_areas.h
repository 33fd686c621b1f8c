#pragma once

class PictureArea;
class QWidget;

// The coordinate area and the formula panel with their sizes, fonts and colours. Creating one
// makes it the area the display routines draw into.
PictureArea* CreateCoodArea(QWidget* parent);
PictureArea* CreateShikiArea(QWidget* parent);

// The current areas; null before they are created (the routines then draw nothing).
PictureArea* CoodArea();
PictureArea* ShikiArea();
void ForgetDisplayAreas();
// Brings the screen up to date with both areas now.
void FlushDisplayAreas();
