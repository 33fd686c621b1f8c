#include "widgets/event_pump.h"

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
int gHourglassDepth = 0;
bool gStopRequested = false;
QEventLoop* gWait = nullptr;

void StopRun()
{
    if (gRunDepth > 0) gStopRequested = true;
    if (gWait) gWait->quit();
}

void NoteEscape(QEvent* e)
{
    // A shortcut on Esc (full screen's) sees it as a shortcut override before any key press.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return;
    if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return;
    StopRun();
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

// Notes Esc for the whole of a run, input passed on: Esc pressed in a message box that a failing
// step shows closes the box as ever and ends the run too.
class EscapeWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        NoteEscape(e);
        return false;
    }
};

EscapeWatcher* gEscapeWatcher = nullptr;

// One hourglass for a drawing or a whole run: switching the pointer costs a round of requests to
// the window system, too dear for every position of a long run.
void HoldHourglass()
{
    if (gHourglassDepth++ == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ReleaseHourglass()
{
    if (--gHourglassDepth == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

} // namespace

void LetWindowProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProcessMessagesIgnoringInput()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    InputSwallower swallower;
    app->installEventFilter(&swallower);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&swallower);
}

DrawingInProgress::DrawingInProgress()
{
    ++gDepth;
    HoldHourglass();
}

DrawingInProgress::~DrawingInProgress()
{
    if (--gDepth == 0) ProcessMessagesIgnoringInput();
    ReleaseHourglass();
}

bool DrawingInProgress::Active() { return gDepth > 0 || gRunDepth > 0; }

RunInProgress::RunInProgress()
{
    if (gRunDepth++ == 0) {
        gStopRequested = false;
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            gEscapeWatcher = new EscapeWatcher;
            app->installEventFilter(gEscapeWatcher);
        }
    }
    HoldHourglass();
}

RunInProgress::~RunInProgress()
{
    if (--gRunDepth == 0) {
        gStopRequested = false;
        delete gEscapeWatcher; // removes itself from the application's filters
        gEscapeWatcher = nullptr;
    }
    ReleaseHourglass();
}

bool RunInProgress::StopRequested() { return gStopRequested; }

bool RunInProgress::Active() { return gRunDepth > 0; }

void RunInProgress::RequestStop() { StopRun(); }

void WaitIgnoringInput(int ms)
{
    if (ms <= 0 || gStopRequested) return;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    DrawingInProgress busy;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    InputSwallower swallower;
    app->installEventFilter(&swallower);
    QEventLoop* outer = gWait;
    gWait = &loop;
    loop.exec();
    gWait = outer;
    app->removeEventFilter(&swallower);
}
