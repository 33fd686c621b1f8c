#pragma once

#include <functional>

class QDialog;

// The one way the program opens a modal dialog: returns when the dialog has closed.
void ShowModal(QDialog& dialog);
// True while a dialog opened by ShowModal is open.
bool ModalDialogOpen();

// Test seam: the dialog is shown without a blocking event loop and handed to the driver, which
// works its controls; a dialog still open afterwards is closed as by the window system.
using ModalDriver = std::function<void(QDialog&)>;
void SetModalDriver(ModalDriver driver);
