#pragma once

#include <QEvent>
#include <QPoint>

#include <functional>

class QDialog;
class QWidget;

// Called as a modal window hides: the window under it takes the keyboard focus first, so that the
// window system does not drop the focus where no window manager hands it on.
void PassFocusBeforeHiding(QWidget& modal);

// Whether an event is the user's input (a key, a click, the wheel, a context menu), which a window
// that takes no input while another one is in charge refuses.
bool IsUserInput(QEvent::Type t);

// A window that hands the keys to the window under it as it hides: the program's dialogs, its
// message box, Qt's file dialog and the history window.
template <class Window>
class HandsKeysBack : public Window {
public:
    using Window::Window;

protected:
    void setVisible(bool visible) override
    {
        if (!visible) PassFocusBeforeHiding(*this);
        Window::setVisible(visible);
    }
};

// The one way the program opens a modal dialog: returns when the dialog has closed.
void ShowModal(QDialog& dialog);
// The same, except that a left click on area reaches pick (with the click's position in area's
// coordinates) instead of being refused: the rest of the program's windows take no input while
// the dialog is open, as with ShowModal, but the dialog is shown without the window system's
// modality so that the click can get through. While the left button stays down after a click on
// area, each move of the mouse over it reaches drag (none without drag).
void ShowModalWithPicking(QDialog& dialog, QWidget& area, std::function<void(QPoint)> pick,
                          std::function<void(QPoint)> drag = {});
// True while a dialog opened by ShowModal is open.
bool ModalDialogOpen();

// Test seam: the dialog is shown without a blocking event loop and handed to the driver, which
// works its controls; a dialog still open afterwards is closed as by the window system.
using ModalDriver = std::function<void(QDialog&)>;
void SetModalDriver(ModalDriver driver);
