/*
 * Runs a dialog with exec, or, when a ModalDriver is set, shows it and lets the driver operate it.
 */
#include "platform/widgets/modal.h"

#include <QApplication>
#include <QDialog>

namespace {
ModalDriver& Driver()
{
    static ModalDriver driver;
    return driver;
}
} // namespace

void ShowModal(QDialog& dialog)
{
    if (!Driver()) {
        dialog.exec();
        return;
    }
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    // Called through a copy, so that the driver may replace itself with SetModalDriver while
    // running.
    ModalDriver driver = Driver();
    driver(dialog);
    // A dialog the driver left open is closed as cancelled.
    if (dialog.isVisible()) dialog.reject();
}

void SetModalDriver(ModalDriver driver) { Driver() = std::move(driver); }
