#pragma once

#include "layout/zoom_steps.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The zoom every window is laid out at, in percent of the design size; 100 until set.
int TwipsZoom();
void SetTwipsZoom(int percent);

// Added to every window's twips position from the next layout on: in full screen the offset of
// the centred content, so that dialogs open over it as they open over the window.
void SetWindowsOffset(QPoint offset);

// Window geometry is given in twips, turned into pixels by the core's one rule (TwipsAtZoom): at a
// given zoom, and at the current one.
inline int Twips(int twips) { return TwipsAtZoom(twips, TwipsZoom()); }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
inline QRect TwipsRect(QRect twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}
// A pixel size of the design (a font's, a picture's) at the zoom.
int ZoomedPixels(int pixels);

// Sets a control's geometry from twips and remembers them, so that a change of zoom lays it out
// again (ApplyZoom).
void SetTwipsGeometry(QWidget* w, QRect twips);
// The same for a control whose size is its own (a picture area): only its position.
void SetTwipsPosition(QWidget* w, QPoint twips);
// The same for a window: its fixed size, and its position on the screen.
void SetTwipsWindow(QWidget* window, QSize twips, QPoint twipsPosition);
// A window's size as SetTwipsWindow gave it; an empty size for any other window.
QSize TwipsWindowSize(const QWidget* window);

// The application's font (what every control shows unless it sets its own, message boxes
// included) at the current zoom.
void ApplyZoomToApplicationFont();

// Lays window and every control inside it out again at the current zoom: remembered twips
// geometry, font pixel sizes set on controls, pictures and picture areas. offset moves the
// window's direct children (a full-screen window centres its content with it).
void ApplyZoom(QWidget* window, QPoint offset = QPoint());
