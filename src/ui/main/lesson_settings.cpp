#include "ui/main/lesson_settings.h"

#include <QSettings>

namespace {

// One preference per aid, in the order of the context menu.
const struct {
    const char* key;
    bool LessonOptions::*flag;
} kKeys[] = {
    {"joinPoints", &LessonOptions::joinPoints},
    {"primeNames", &LessonOptions::primeNames},
    {"showPeriod", &LessonOptions::showPeriod},
};

} // namespace

void LoadLessonOptions()
{
    const QSettings settings;
    LessonOptions options;
    for (const auto& k : kKeys)
        options.*k.flag = settings.value(QLatin1String(k.key), false).toBool();
    lessonAids = options;
}

void SetLessonOptions(const LessonOptions& options)
{
    lessonAids = options;
    QSettings settings;
    for (const auto& k : kKeys) settings.setValue(QLatin1String(k.key), options.*k.flag);
}
