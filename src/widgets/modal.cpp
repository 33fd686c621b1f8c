#include "widgets/modal.h"

#include "widgets/twips.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMouseEvent>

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

// Refuses input to every window but the dialog and the boxes and menus it opens, and hands a left
// click on the picking area to the dialog, and the mouse's moves until the button is let go to
// drag; ends the dialog's own event loop when it is hidden.
class PickingHole : public QObject {
public:
    PickingHole(QDialog& dialog, QWidget& area, std::function<void(QPoint)> pick,
                std::function<void(QPoint)> drag)
        : dialog_(dialog),
          area_(area),
          pick_(std::move(pick)),
          drag_(std::move(drag))
    {
        qApp->installEventFilter(this);
    }
    ~PickingHole() override { qApp->removeEventFilter(this); }

    QEventLoop loop;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &dialog_ && e->type() == QEvent::Hide) loop.quit();
        if (watched == &area_ && e->type() == QEvent::MouseMove && dragging_) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->buttons() & Qt::LeftButton) drag_(m->position().toPoint());
            else dragging_ = false;
            return true;
        }
        if (!watched->isWidgetType() || !IsUserInput(e->type())) return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* top = w->window();
        if (top == &dialog_ || top->isModal() || top->windowType() == Qt::Popup) return false;
        if (w == &area_ && e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) {
                dragging_ = static_cast<bool>(drag_);
                pick_(m->position().toPoint());
                // The click may have made the main window the active one.
                dialog_.raise();
                dialog_.activateWindow();
            }
        }
        if (e->type() == QEvent::MouseButtonRelease) dragging_ = false;
        // Accepted, a shortcut override keeps the main window's shortcuts from firing too.
        e->accept();
        return true;
    }

private:
    QDialog& dialog_;
    QWidget& area_;
    std::function<void(QPoint)> pick_;
    std::function<void(QPoint)> drag_;
    // From a left press on the area until its release.
    bool dragging_ = false;
};

} // namespace

bool ModalDialogOpen() { return openDialogs > 0; }

void PassFocusBeforeHiding(QWidget& modal)
{
    QWidget* parent = modal.parentWidget();
    QWidget* under = parent ? parent->window() : nullptr;
    // The keys are the modal's, or a message box's over it that has just closed: none of the
    // program's other windows has them.
    const QWidget* active = QApplication::activeWindow();
    const bool keysHere = !active || active == &modal || !active->isVisible();
    if (under && under->isVisible() && modal.isVisible() && keysHere) under->activateWindow();
}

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

void ShowModalWithPicking(QDialog& dialog, QWidget& area, std::function<void(QPoint)> pick,
                          std::function<void(QPoint)> drag)
{
    PickingHole hole(dialog, area, std::move(pick), std::move(drag));
    if (Driver()) {
        ShowModal(dialog);
        return;
    }
    OpenDialog open;
    ApplyZoom(&dialog);
    const bool modal = dialog.isModal();
    dialog.setModal(false);
    dialog.show();
    dialog.activateWindow();
    if (dialog.isVisible()) hole.loop.exec();
    dialog.setModal(modal);
}

void SetModalDriver(ModalDriver driver) { Driver() = std::move(driver); }

bool IsUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}
