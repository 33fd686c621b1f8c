/*
 * Gives marked widgets the accessible role of a window: AnnounceAsWindow sets a property on the
 * widget, and the factory it installs on its first call looks for that property.
 */
#include "widgets/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* kWindowRole = "tessaroAnnouncedAsWindow";

QAccessibleInterface* WindowInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kWindowRole).toBool())
        return nullptr;
    // Qt's accessibility cache takes ownership of the interface.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void AnnounceAsWindow(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        return true;
    }();
    (void)installed;
    window->setProperty(kWindowRole, true);
}
