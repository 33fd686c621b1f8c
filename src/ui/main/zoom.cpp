/*
 * Keeps one zoom for the whole program: the twips layer holds the percentage, and a change goes on
 * to the application font and then to the top-level windows that are not in full screen. Start-up
 * and later changes both pass through SetZoom.
 */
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

int CurrentZoom() { return TwipsZoom(); }

void StartZoom(std::optional<int> commandLinePercent)
{
    int percent = QSettings().value(kZoomKey, 100).toInt();
    // The command line's value replaces the stored one before the check, so an unsuitable one
    // falls back to 100, not to the remembered zoom.
    if (commandLinePercent) percent = *commandLinePercent;
    if (!IsZoomStep(percent)) percent = 100;
    SetZoom(percent, false);
}

void SetZoom(int percent, bool remember)
{
    if (!IsZoomStep(percent)) return;
    if (remember) QSettings().setValue(kZoomKey, percent);
    // The setting is stored before this return, so choosing the step already shown still makes it
    // the remembered one.
    if (percent == TwipsZoom()) return;
    SetTwipsZoom(percent);
    ApplyZoomToApplicationFont();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->isFullScreen()) ApplyZoom(w);
}

int LargestZoomFitting(QSize twips, QSize available)
{
    return LargestZoomFitting(twips.width(), twips.height(), available.width(), available.height());
}

int LargestZoomOnScreen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return 100;
    const QRect area = window.isFullScreen() ? screen->geometry() : screen->availableGeometry();
    return LargestZoomFitting(TwipsWindowSize(&window), area.size());
}
