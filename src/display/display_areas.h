#pragma once

class PictureArea;
class QWidget;

// The coordinate area and the formula panel with their sizes, fonts and colours. Creating one
// makes it the surface the scene's routines draw into (the desktop's SceneHost, installed then,
// also answers their window hooks with the event pump).
PictureArea* CreateCoodArea(QWidget* parent);
PictureArea* CreateShikiArea(QWidget* parent);

// The current areas; null before they are created (the routines then draw nothing).
PictureArea* CoodArea();
PictureArea* ShikiArea();
void ForgetDisplayAreas();
// Brings the screen up to date with both areas now.
void FlushDisplayAreas();
