#include "widgets/event_pump.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

namespace {

int drawingDepth = 0;
int runDepth = 0;
int hourglassDepth = 0;
bool stopRequested = false;
bool drawingStopRequested = false;
QEventLoop* pauseLoop = nullptr;
QElapsedTimer lastAnswered;

// As often as the screen follows: the window answers within a frame, yet the drawing is not
// slowed by a round of messages for every wire character.
constexpr qint64 kAnswerMs = 16;

void StopRun()
{
    if (runDepth > 0) stopRequested = true;
    if (drawingDepth > 0) drawingStopRequested = true;
    if (pauseLoop) pauseLoop->quit();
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
        case QEvent::ShortcutOverride: return true;
        default: return false;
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

EscapeWatcher* escapeWatcher = nullptr;

// One hourglass for a drawing or a whole run: switching the pointer costs a round of requests to
// the window system, too dear for every position of a long run.
void HoldHourglass()
{
    if (hourglassDepth++ == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ReleaseHourglass()
{
    if (--hourglassDepth == 0 && qobject_cast<QApplication*>(QCoreApplication::instance()))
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

bool KeepWindowAnswering()
{
    if (!lastAnswered.isValid() || lastAnswered.elapsed() >= kAnswerMs) {
        ProcessMessagesIgnoringInput();
        lastAnswered.start();
    }
    return drawingStopRequested;
}

DrawingInProgress::DrawingInProgress()
{
    if (drawingDepth++ == 0) {
        drawingStopRequested = false;
        lastAnswered.start();
    }
    HoldHourglass();
}

DrawingInProgress::~DrawingInProgress()
{
    if (--drawingDepth == 0) ProcessMessagesIgnoringInput();
    ReleaseHourglass();
}

bool DrawingInProgress::Active() { return drawingDepth > 0 || runDepth > 0; }

RunInProgress::RunInProgress()
{
    if (runDepth++ == 0) {
        stopRequested = false;
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            escapeWatcher = new EscapeWatcher;
            app->installEventFilter(escapeWatcher);
        }
    }
    HoldHourglass();
}

RunInProgress::~RunInProgress()
{
    if (--runDepth == 0) {
        stopRequested = false;
        delete escapeWatcher; // removes itself from the application's filters
        escapeWatcher = nullptr;
    }
    ReleaseHourglass();
}

bool RunInProgress::StopRequested() { return stopRequested; }

bool RunInProgress::Active() { return runDepth > 0; }

void RunInProgress::RequestStop() { StopRun(); }

void WaitIgnoringInput(int ms)
{
    if (ms <= 0 || stopRequested) return;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    DrawingInProgress busy;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    InputSwallower swallower;
    app->installEventFilter(&swallower);
    QEventLoop* outer = pauseLoop;
    pauseLoop = &loop;
    loop.exec();
    pauseLoop = outer;
    app->removeEventFilter(&swallower);
}
