/*
 * Passes the pace on to the run control and keeps the preferences in step with it across program
 * runs.
 */
#include "ui/main/pace_setting.h"

#include "program/action_rules.h"

#include <QSettings>

void SetPace(Pace pace)
{
    SetCurrentPace(pace);
    QSettings().setValue(QLatin1String(kPacePreference), static_cast<int>(pace));
}

void LoadPace()
{
    bool ok = false;
    const int stored = QSettings().value(QLatin1String(kPacePreference), 0).toInt(&ok);
    SetCurrentPace(PaceFromStored(stored, ok));
}
