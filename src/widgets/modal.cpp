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
int openDialogs = 0;

// Counts the open dialog for the length of ShowModal, on every path out.
struct OpenDialog {
    OpenDialog() { ++openDialogs; }
    ~OpenDialog() { --openDialogs; }
};

} // namespace

bool ModalDialogOpen() { return openDialogs > 0; }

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
