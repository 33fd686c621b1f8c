#pragma once

#include "layout/zoom_steps.h"

#include <QSize>

class QWidget;

#include <optional>

// The zoom steps (ZoomSteps, NextZoomStep) are the core's, shared with the page.

// The zoom of the program's windows, in percent: one of ZoomSteps().
int CurrentZoom();

// At start-up, before the main window is built: the zoom remembered from the last run, or, for
// this run only, the one the command line asks for.
void StartZoom(std::optional<int> commandLinePercent);

// Shows every window of the program at percent (a step of ZoomSteps(); anything else is
// ignored). remember: kept for the next start.
void SetZoom(int percent, bool remember);

// The largest step at which a window of the twips size fits into available pixels; 100 when
// none does.
int LargestZoomFitting(QSize twips, QSize available);

// The largest step at which window (laid out in twips) fits its screen: the screen's free area,
// or the whole screen in full screen; 100 when none does. Zooming in stops there.
int LargestZoomOnScreen(const QWidget& window);
