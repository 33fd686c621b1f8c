#include "ui/main/zoom.h"

#include "menu/context_menu.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

} // namespace

const QList<int>& ZoomSteps()
{
    static const QList<int> steps(ZoomStepPercents().begin(), ZoomStepPercents().end());
    return steps;
}

int CurrentZoom() { return TwipsZoom(); }

void StartZoom(std::optional<int> commandLinePercent)
{
    int percent = QSettings().value(kZoomKey, 100).toInt();
    if (commandLinePercent) percent = *commandLinePercent;
    if (!ZoomSteps().contains(percent)) percent = 100;
    SetZoom(percent, false);
}

void SetZoom(int percent, bool remember)
{
    if (!ZoomSteps().contains(percent)) return;
    if (remember) QSettings().setValue(kZoomKey, percent);
    if (percent == TwipsZoom()) return;
    SetTwipsZoom(percent);
    ApplyZoomToApplicationFont();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->isFullScreen()) ApplyZoom(w);
}

int NextZoomStep(int percent, int direction)
{
    const QList<int>& steps = ZoomSteps();
    if (direction > 0) {
        for (int s : steps)
            if (s > percent) return s;
    } else if (direction < 0) {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (*it < percent) return *it;
    }
    return percent;
}

int LargestZoomFitting(QSize twips, QSize available)
{
    int best = 100;
    for (int s : ZoomSteps())
        if (TwipsAtZoom(twips.width(), s) <= available.width() &&
            TwipsAtZoom(twips.height(), s) <= available.height())
            best = std::max(best, s);
    return best;
}

int LargestZoomOnScreen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return 100;
    const QRect area = window.isFullScreen() ? screen->geometry() : screen->availableGeometry();
    return LargestZoomFitting(TwipsWindowSize(&window), area.size());
}
