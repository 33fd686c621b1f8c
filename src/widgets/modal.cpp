#include "widgets/modal.h"

#include "widgets/twips.h"

#include <QApplication>
#include <QDialog>

namespace {
ModalDriver& Driver()
{
    static ModalDriver driver;
    return driver;
}
int gOpen = 0;

// Counts the open dialog for the length of ShowModal, on every path out.
struct OpenDialog {
    OpenDialog() { ++gOpen; }
    ~OpenDialog() { --gOpen; }
};

} // namespace

bool ModalDialogOpen() { return gOpen > 0; }

void ShowModal(QDialog& dialog)
{
    OpenDialog open;
    ApplyZoom(&dialog);
    if (!Driver()) {
        dialog.exec();
        return;
    }
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    ModalDriver driver = Driver();
    driver(dialog);
    if (dialog.isVisible()) dialog.reject();
}

void SetModalDriver(ModalDriver driver) { Driver() = std::move(driver); }
