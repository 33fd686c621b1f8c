/*
 * Applies the view's choices through each one's show function and stores them under its preference
 * name.
 */
#include "ui/main/view_settings.h"

#include <QSettings>

void LoadViewOptions()
{
    const QSettings settings;
    for (const ViewAction& v : ViewActions())
        v.show(settings.value(QLatin1String(v.preference), false).toBool());
}

void SetViewOption(const ViewAction& view, bool on)
{
    view.show(on);
    QSettings().setValue(QLatin1String(view.preference), on);
}
