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
    chosenPace = ok && stored >= 0 && stored <= 2 ? static_cast<Pace>(stored) : Pace::Fast;
}

int PauseMilliseconds(Pace pace)
{
    switch (pace) {
    case Pace::Normal: return 300;
    case Pace::Slow: return 1000;
    case Pace::Fast: break;
    }
    return 0;
}

void PauseAfterDrawnStep() { WaitIgnoringInput(PauseMilliseconds(chosenPace)); }
