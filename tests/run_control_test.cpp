/*
 * Interrupts runs of repeated steps and single long drawings, by Esc, by closing the window or
 * from a message box, and checks where they end. Input is mostly posted from the draw observer or
 * from a timer, so it waits in the queue until the running command handles messages. Afterwards
 * the figure and the undo text must agree on the number of steps done, and the cursor and the
 * progress flags must be back to normal. Each test sets the pace after starting the window and
 * installs the observer and the dialog driver before the click, which returns when the run is
 * over.
 */
#include "display/formula_panel.h"
#include "model/figure.h"
#include "scene/figure_render.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/pace_setting.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Posts instead of sending, so the keys are delivered when messages are next handled, not inside
// this call. The queue takes ownership of the events, so they have to be on the heap.
void PostKey(QWidget* to, Qt::Key key)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// Runs the given action after the n-th drawing, inside it, as input that arrives meanwhile.
void AfterDrawing(int n, std::function<void()> action)
{
    // The counter is shared because the observer may be copied; every copy then counts on. The
    // count starts at 1 with the next drawing, and the test for equality lets the action run once.
    auto count = std::make_shared<int>(0);
    SetDrawObserver([count, n, action] {
        if (++*count == n) action();
    });
}

// Puts back the pace and takes off the observer even when an assertion leaves the test early.
// Observers here refer to locals of their test and must not outlive it.
struct PaceGuard {
    Pace before = CurrentPace();
    ~PaceGuard()
    {
        SetPace(before);
        SetDrawObserver(nullptr);
    }
};

TEST(EscStopsARun, ARepeatedStepAfterItsCurrentStep)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    // Set after Start, so the drawings of the start-up are not counted. The key arrives during the
    // third step, which is still completed: 3 steps of 2 give x = 6.
    AfterDrawing(3, [&w] { PostKey(&w, Qt::Key_Escape); });
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtKyori", QStringLiteral("2"));
        SetText(d, "txtICount", QStringLiteral("10"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdIdou");
    EXPECT_EQ(gChouten[0].x, 6);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 2, 0, 0)"));
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動( 2, 0, 0) ×3"));
    EXPECT_FALSE(DrawingInProgress::Active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A request left standing would end the next run early.
    EXPECT_FALSE(RunInProgress::StopRequested());
    // The next command runs in full.
    SetDrawObserver(nullptr);
    // The driver is still installed and fills in the same values, so ten full steps take x from 6
    // to 26.
    Click(w, "cmdIdou");
    EXPECT_EQ(gChouten[0].x, 26);
    // Each run is a single undo entry whatever its number of steps: 26 goes back to 6, then to 0.
    w.Undo();
    w.Undo();
    EXPECT_EQ(gChouten[0].x, 0);
}

TEST(EscStopsARun, ClosingTheWindowEndsTheRunAfterItsCurrentStep)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    // Closing leaves the window object alive, since it is a local of the test, so its history can
    // still be read below.
    AfterDrawing(3, [&w] { w.close(); });
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtKyori", QStringLiteral("2"));
        // A run that ignored the closing would reach x = 60000 instead of 6.
        SetText(d, "txtICount", QStringLiteral("30000"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdIdou");
    EXPECT_EQ(gChouten[0].x, 6);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動( 2, 0, 0) ×3"));
    EXPECT_FALSE(RunInProgress::StopRequested());
}

TEST(EscStopsARun, ACompositeRunAfterItsCurrentPassWithTheUsualSummary)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    // Each pass draws once here, so Esc in the second drawing leaves two passes of 1, and the
    // summary counts those two rather than the 50 asked for.
    AfterDrawing(2, [&w] { PostKey(&w, Qt::Key_Escape); });
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtCMD", QStringLiteral("T"));
        SetText(d, "txtNrepeat", QStringLiteral("50"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdFukugou");
    EXPECT_EQ(gChouten[0].x, 2);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_EQ(w.History().undoText(), QStringLiteral("連続変形 T ×2"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A step that fails shows its message at every repetition; Esc pressed while that box is up
// closes it and ends the run, so a zero step mistyped with a count of 30000 is not 30000 boxes.
TEST(EscStopsARun, FromTheMessageBoxOfAFailingStep)
{
    // The button opens the dialog, the box is the field that gets the zero, and count is the field
    // for the repetitions.
    struct Case {
        const char* button;
        const char* box;
        const char* count;
        QString message;
    };
    const Case cases[] = {
        {"cmdIdou", "txtKyori", "txtICount", QStringLiteral("移動量が x=0,y=0,z=0 です。")},
        {"cmdFukugou", "Text1", "txtNrepeat", QStringLiteral("移動量が x=0,y=0,z=0 です。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestEnv env(true);
        PaceGuard pace;
        frmMain w;
        w.Start();
        SetPace(Pace::Fast);
        QStringList boxes;
        // The key is sent, not posted, so it arrives before the box returns its answer, as if
        // pressed while the box is up. A sent event stays with the caller and can live on the
        // stack.
        const MessageBoxHandler before = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
            boxes << Q(r.text);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &esc);
            return MsgAnswer::OK;
        });
        SetModalDriver([&c](QDialog& d) {
            SetText(d, c.box, QStringLiteral("0"));
            // The composite dialog has a field for each axis, and all three must be zero for its T
            // step to be refused.
            if (QString::fromLatin1(c.button) == QLatin1String("cmdFukugou")) {
                SetText(d, "Text2", QStringLiteral("0"));
                SetText(d, "Text3", QStringLiteral("0"));
                SetText(d, "txtCMD", QStringLiteral("T"));
            }
            SetText(d, c.count, QStringLiteral("30000"));
            Click(d, "cmdOK");
        });
        Click(w, c.button);
        // The handler refers to this round's list and window, so it is replaced before they go.
        SetMessageBoxHandler(before);
        // One box shows that the run ended at the first refusal.
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_FALSE(DrawingInProgress::Active());
        EXPECT_FALSE(RunInProgress::StopRequested());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Esc pressed once the next drawing has begun: the key arrives after its first round of messages.
void EscDuringTheNextDrawing(QWidget* to)
{
    // A key posted right away would already be in the queue before the drawing starts. The timer
    // posts it from the first round of messages, so it is handled in a later one.
    QTimer::singleShot(0, to, [to] { PostKey(to, Qt::Key_Escape); });
}

// Lines back and forth between A and B, then one to C: the pen ends at C only if all was drawn.
QString LongWireEndingAtC()
{
    QString wire = QStringLiteral("A");
    // Each turn adds two edges, so the wire has 2,000,001 with the last one to C, long enough for
    // the key to arrive on the way.
    for (int i = 0; i < 1000000; ++i) wire += QStringLiteral("-B-A");
    return wire + QStringLiteral("-C");
}

TEST(EscStopsALongDrawing, WhereItIsAndWhatWasDrawnStays)
{
    TestEnv env;
    env.CreateAreas();
    // One unit is 16 pixels and the origin is at 160, so C at x = -4 lies at pixel 96, the
    // position the pen reaches at the very end.
    SetFigure({{0, 0}, {4, 0}, {-4, -4}}, LongWireEndingAtC().toStdString());
    EscDuringTheNextDrawing(env.cood);
    DrawFigure();
    EXPECT_NE(env.cood->CurrentX(), 96);
    // Halfway between A at 160 and B at 224, so the first edge already colours it.
    EXPECT_EQ(env.cood->image().pixel(192, 160), qRgb(0, 0, 0)); // A-B
    EXPECT_FALSE(DrawingInProgress::Active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The next drawing runs in full.
    gWire = u"A-C";
    DrawFigure();
    EXPECT_EQ(env.cood->CurrentX(), 96);
}

TEST(EscStopsALongDrawing, AndTheRunItBelongsTo)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    const float x0 = gChouten[0].x;
    gWire = U(LongWireEndingAtC());
    gChouten[2] = {-4, -4, 0};
    SetModalDriver([&w](QDialog& d) {
        SetText(d, "txtKyori", QStringLiteral("2"));
        SetText(d, "txtICount", QStringLiteral("10"));
        Click(d, "cmdOK");
        // Armed last, after the button is pressed, so the key is aimed at the first step's drawing
        // and not at the dialog.
        EscDuringTheNextDrawing(&w);
    });
    Click(w, "cmdIdou");
    // The step had moved the figure before its drawing was cut short, so it counts: one step in
    // the figure and one in the undo text.
    EXPECT_EQ(gChouten[0].x, x0 + 2);
    // C has moved by 2 units, so a complete drawing would end at pixel 128.
    EXPECT_NE(Child<PictureArea>(w, "pctCood")->CurrentX(), 96 + 2 * 16);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動( 2, 0, 0) ×1"));
    EXPECT_FALSE(RunInProgress::StopRequested());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EscStopsARun, OtherInputDuringARunIsIgnored)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    auto* list = Child<QListWidget>(w, "lstZukei");
    list->setFocus();
    AfterDrawing(1, [list] { PostKey(list, Qt::Key_Down); });
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtICount", QStringLiteral("3"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdIdou");
    // The key neither changes the row nor ends the run: all three steps of 1 are taken.
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(list->currentRow(), 0);
}

TEST(Pace, WaitsInTheEventLoopAfterEachDrawnStepAndEscEndsTheWait)
{
    TestEnv env(true);
    PaceGuard pace;
    frmMain w;
    w.Start();
    SetPace(Pace::Slow);
    auto* list = Child<QListWidget>(w, "lstZukei");
    bool timerRan = false;
    // Timers fire only while the run waits in the event loop; the key press meanwhile is ignored,
    // Esc ends the wait and the run.
    AfterDrawing(1, [&] {
        // The slow pace waits 1000 ms after a step, so a timer of 1 ms comes due within the first
        // wait. The references it holds stay valid because the click returns after the run.
        QTimer::singleShot(1, [&] {
            timerRan = true;
            EXPECT_TRUE(DrawingInProgress::Active());
            PostKey(list, Qt::Key_Down);
            PostKey(&w, Qt::Key_Escape);
        });
    });
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtICount", QStringLiteral("5"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdIdou");
    // Without this check the test could pass with the expectation inside the timer not reached.
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動( 1, 0, 0) ×1"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Pace, PausesAndIsRemembered)
{
    PaceGuard pace;
    EXPECT_EQ(PauseMilliseconds(Pace::Fast), 0);
    EXPECT_EQ(PauseMilliseconds(Pace::Normal), 300);
    EXPECT_EQ(PauseMilliseconds(Pace::Slow), 1000);
    for (Pace p : {Pace::Slow, Pace::Normal, Pace::Fast}) {
        SetPace(p);
        // Going through another pace makes the last call a real change. If that change were not
        // stored, loading would bring back the other pace and the comparison would fail.
        SetPace(p == Pace::Fast ? Pace::Slow : Pace::Fast);
        SetPace(p);
        LoadPace();
        EXPECT_EQ(CurrentPace(), p);
    }
    // A value no pace has reads as the default.
    for (int stored : {-1, 3}) {
        // The stored values of the paces are 0 to 2, so these two lie just outside at either end.
        QSettings().setValue(QStringLiteral("pace"), stored);
        LoadPace();
        EXPECT_EQ(CurrentPace(), Pace::Fast) << stored;
    }
}

} // namespace
