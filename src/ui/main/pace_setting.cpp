#include "ui/main/pace_setting.h"

#include <QSettings>

namespace {

const char* const kKey = "pace";

} // namespace

void SetPace(Pace pace)
{
    SetCurrentPace(pace);
    QSettings().setValue(QLatin1String(kKey), static_cast<int>(pace));
}

void LoadPace()
{
    bool ok = false;
    const int stored = QSettings().value(QLatin1String(kKey), 0).toInt(&ok);
    SetCurrentPace(PaceFromStored(stored, ok));
}
