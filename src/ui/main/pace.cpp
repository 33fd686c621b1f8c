/*
 * Keeps the pace in force in a variable, which the pause after a drawn step reads, and writes each
 * change through to the preferences.
 */
#include "ui/main/pace.h"

#include "widgets/event_pump.h"

#include <QSettings>

namespace {

Pace chosenPace = Pace::Fast;

const char* const kKey = "pace";

} // namespace

Pace CurrentPace() { return chosenPace; }

void SetPace(Pace pace)
{
    chosenPace = pace;
    QSettings().setValue(QLatin1String(kKey), static_cast<int>(pace));
}

void LoadPace()
{
    bool ok = false;
    const int stored = QSettings().value(QLatin1String(kKey), 0).toInt(&ok);
    chosenPace = PaceFromStored(stored, ok);
}

void PauseAfterDrawnStep() { WaitIgnoringInput(PauseMilliseconds(chosenPace)); }
