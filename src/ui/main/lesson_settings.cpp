/*
 * Keeps lessonAids and the stored preferences in step through one table, LessonAidActions(), whose
 * rows pair a preference key with the member pointer of its flag.
 */
#include "ui/main/lesson_settings.h"

#include "program/action_rules.h"

#include <QSettings>

void LoadLessonOptions()
{
    const QSettings settings;
    LessonOptions options;
    for (const LessonAidAction& a : LessonAidActions())
        options.*a.flag = settings.value(QLatin1String(a.preference), false).toBool();
    lessonAids = options;
}

void SetLessonOptions(const LessonOptions& options)
{
    lessonAids = options;
    QSettings settings;
    for (const LessonAidAction& a : LessonAidActions())
        settings.setValue(QLatin1String(a.preference), options.*a.flag);
}
