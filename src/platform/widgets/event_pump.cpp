/*
 * Keeps the window alive during long drawings and timed waits while discarding the input given
 * meanwhile. The outermost DrawingInProgress shows the wait cursor and, at its end, drains the
 * queued input through an InputSwallower; WaitIgnoringInput keeps the same filter on while its own
 * event loop runs. Escape is noted before it is swallowed, and a run reads it through
 * StopRequested.
 */
#include "platform/widgets/event_pump.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace {

int gDepth = 0;
int gRunDepth = 0;
bool gStopRequested = false;
// The innermost wait's loop, null when none runs; it points to a local of WaitIgnoringInput.
QEventLoop* gWait = nullptr;

void NoteEscape(QEvent* e)
{
    // During a run Escape asks for a stop; outside one it only cuts the current wait short.
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return;
    if (gRunDepth > 0) gStopRequested = true;
    if (gWait) gWait->quit();
}

// Swallows the input that queued up during a drawing.
class InputSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        NoteEscape(e);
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
        // Delivers the queued input while the filter is on, so it ends there; left queued, it
        // would reach the widgets after the drawing.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        app->removeEventFilter(&swallower);
        QApplication::restoreOverrideCursor();
    }
}

bool DrawingInProgress::Active() { return gDepth > 0; }

RunInProgress::RunInProgress()
{
    // Only the outermost run clears the flag, so a nested one cannot lose a stop already asked
    // for.
    if (gRunDepth++ == 0) gStopRequested = false;
}

RunInProgress::~RunInProgress()
{
    if (--gRunDepth == 0) gStopRequested = false;
}

bool RunInProgress::StopRequested() { return gStopRequested; }

void WaitIgnoringInput(int ms)
{
    // After a stop request the remaining waits of a run return at once.
    if (ms <= 0 || gStopRequested) return;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    // Declared first and so destroyed last, after the filter below is removed.
    DrawingInProgress busy;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    InputSwallower swallower;
    app->installEventFilter(&swallower);
    // An event handled inside exec may start another wait; restoring the outer loop lets Escape
    // reach it again.
    QEventLoop* outer = gWait;
    gWait = &loop;
    loop.exec();
    gWait = outer;
    app->removeEventFilter(&swallower);
}
