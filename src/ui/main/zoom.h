#pragma once

#include <QList>
#include <QSize>

class QWidget;

#include <optional>

// The zoom steps of the program, in percent: the 表示倍率 entries and what --zoom accepts.
const QList<int>& ZoomSteps();

// The zoom of the program's windows, in percent: one of ZoomSteps().
int CurrentZoom();

// At start-up, before the main window is built: the zoom remembered from the last run, or, for
// this run only, the one the command line asks for.
void StartZoom(std::optional<int> commandLinePercent);

// Shows every window of the program at percent (a step of ZoomSteps(); anything else is
// ignored). remember: kept for the next start.
void SetZoom(int percent, bool remember);

// The step after (direction > 0) or before (direction < 0) percent; percent itself at either end.
int NextZoomStep(int percent, int direction);

// The largest step at which a window of the twips size fits into available pixels; 100 when
// none does.
int LargestZoomFitting(QSize twips, QSize available);

// The largest step at which window (laid out in twips) fits its screen: the screen's free area,
// or the whole screen in full screen; 100 when none does. Zooming in stops there.
int LargestZoomOnScreen(const QWidget& window);
