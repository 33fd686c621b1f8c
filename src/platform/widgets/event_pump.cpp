#include "platform/widgets/event_pump.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>

namespace {

int gDepth = 0;

// Swallows the input that queued up during a drawing.
class InputSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void LetWindowProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

DrawingInProgress::DrawingInProgress()
{
    if (gDepth++ == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

DrawingInProgress::~DrawingInProgress()
{
    if (--gDepth != 0) return;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        InputSwallower swallower;
        app->installEventFilter(&swallower);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        app->removeEventFilter(&swallower);
        QApplication::restoreOverrideCursor();
    }
}

bool DrawingInProgress::Active() { return gDepth > 0; }
