/*
 * Drives the main window by its icons, figure list, keys and menu, and checks that the undo
 * history, the history window and the replay agree with the picture. Commands add entries to
 * w.History(); undo, redo, a click on a history row and a replay move its index, and the picture,
 * the vertices in gChouten and the list row follow. Vertices, zoom and pace are reached without
 * naming a window, so each test sets up its TestEnv before the window starts. A dialog holds up
 * the click that opens it, so its driver is set beforehand.
 */
#include "ui/main/history.h"

#include "display/formula_panel.h"
#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/history_window.h"
#include "ui/main/main_actions.h"
#include "ui/main/pace_setting.h"
#include "ui/main/zoom.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QUndoStack>
#include <QUndoView>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The deep copy keeps a picture of one moment, to be compared after the area has been painted
// again.
QImage Cood(frmMain& w) { return Child<PictureArea>(w, "pctCood")->image().copy(); }

// Three entries: the icon twice, then the cube from the list.
void ThreeEntries(frmMain& w)
{
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6);
}

TEST(HistoryWindow, ShowsEveryRowAndAClickReturnsThere)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    const QImage start = Cood(w);
    Child<ClickableImage>(w, "imgIdou")->Click();
    const QImage once = Cood(w);
    ThreeEntries(w);
    // The single click above and the three entries make four rows, oldest first.
    EXPECT_EQ(HistoryRows(w.History()), (QStringList{QStringLiteral("平行移動( 1, 0, 0) ×1"),
                                                     QStringLiteral("平行移動( 1, 0, 0) ×1"),
                                                     QStringLiteral("平行移動( 1, 0, 0) ×1"),
                                                     QStringLiteral("読み込み 立方体")}));
    w.ShowHistoryWindow();
    HistoryWindow* h = w.OpenedHistoryWindow();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("履歴"));
    auto* view = Child<QUndoView>(*h, "lstHistory");
    // The view puts a row for the starting state before the four entries, so view row n stands for
    // history index n. The current row is therefore 4 after the last command, and row 1 is the
    // state after the first click.
    ASSERT_EQ(view->model()->rowCount(), 5);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("はじめ"));
    EXPECT_EQ(view->currentIndex().row(), 4);
    view->setCurrentIndex(view->model()->index(1, 0));
    EXPECT_EQ(Cood(w), once);
    EXPECT_EQ(gChouten[0].x, 1);
    view->setCurrentIndex(view->model()->index(0, 0));
    EXPECT_EQ(Cood(w), start);
    EXPECT_EQ(Child<QListWidget>(w, "lstZukei")->currentRow(), 0);
}

// A click on a row several entries back puts each state back in turn, the list following each
// figure read on the way: it ends on the right entry, scrolled as the single steps scroll it.
TEST(HistoryWindow, AJumpBackShowsEachFigureReadOnTheWay)
{
    TestEnv env(true);
    // More entries than the list shows at once.
    QString index;
    // Gives sixteen lines, "図形0,house", "図形1,flag" and so on, even numbers naming house and odd
    // ones flag. The file has to exist before Start().
    for (int i = 0; i < 16; ++i)
        index += QStringLiteral("図形%1,%2\n").arg(i).arg(i % 2 ? "flag" : "house");
    env.WriteSjis("index.dat", index);
    frmMain w;
    w.Start();
    ShowActive(w);
    auto* list = Child<QListWidget>(w, "lstZukei");
    const auto scrolled = [list] { return list->verticalScrollBar()->value(); };
    // Makes three entries. The list ends at row 0, so the two undos below show row 14 and then row
    // 6.
    for (int row : {6, 14, 0}) list->setCurrentRow(row);
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    ASSERT_EQ(scrolled(), 0);
    w.Undo();
    w.Undo();
    EXPECT_EQ(list->currentRow(), 6);
    const int stepByStep = scrolled();
    EXPECT_GT(stepByStep, 0); // row 14 was shown on the way
    w.Redo();
    w.Redo();
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(scrolled(), 0);
    w.ShowHistoryWindow();
    auto* view = Child<QUndoView>(*w.OpenedHistoryWindow(), "lstHistory");
    // Goes from index 3 to index 1 in one click. The equal scroll position below shows that row 14
    // was brought into view on the way, as with the two single undos; going straight to row 6
    // could leave the list scrolled elsewhere.
    view->setCurrentIndex(view->model()->index(1, 0));
    EXPECT_EQ(w.History().index(), 1);
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_EQ(scrolled(), stepByStep);
    EXPECT_EQ(w.FigureTitle(), QStringLiteral("図形6"));
}

TEST(HistoryWindow, FollowsTheZoom)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.ShowHistoryWindow();
    EXPECT_EQ(w.OpenedHistoryWindow()->size(), QSize(260, 320));
    SetZoom(200, false);
    EXPECT_EQ(w.OpenedHistoryWindow()->size(), QSize(520, 640));
    EXPECT_EQ(Child<QWidget>(*w.OpenedHistoryWindow(), "cmdCopy")->geometry(),
              QRect(272, 560, 232, 58));
    // Coming back to 100 % has to give the first size exactly, with nothing left over from the
    // larger one.
    SetZoom(100, false);
    EXPECT_EQ(w.OpenedHistoryWindow()->size(), QSize(260, 320));
}

TEST(HistoryWindow, GoesBesideTheMainWindowOnTheSideWithRoom)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(260, 320);
    struct Row {
        const char* name;
        QRect content;
        QPoint place;
    };
    // The right side is taken if the window fits there: 600 + 640 = 1240 and 1240 + 260 = 1500,
    // within 1920, although the left has room too. Next comes the left: 1300 - 260 = 1040. With
    // room on neither side, it goes to the screen's edge on the roomier side and overlaps: content
    // from 100 to 1700 leaves 220 on the right and 100 on the left, so x is 1920 - 260 = 1660.
    // Vertically the top follows the content but stays on the screen: 900 becomes 1080 - 320 =
    // 760, and -40 becomes 0.
    for (const Row& r :
         {Row{"room_on_the_right", QRect(0, 0, 640, 376), QPoint(640, 0)},
          Row{"room_on_the_left_only", QRect(1300, 100, 600, 376), QPoint(1040, 100)},
          Row{"right_preferred", QRect(600, 50, 640, 376), QPoint(1240, 50)},
          Row{"no_room_more_on_the_right", QRect(100, 0, 1600, 940), QPoint(1660, 0)},
          Row{"no_room_more_on_the_left", QRect(220, 0, 1600, 940), QPoint(0, 0)},
          Row{"kept_above_the_screen_bottom", QRect(0, 900, 640, 100), QPoint(640, 760)},
          Row{"kept_below_the_screen_top", QRect(0, -40, 640, 376), QPoint(640, 0)}})
        EXPECT_EQ(BesidePlace(r.content, size, screen), r.place) << r.name;
}

TEST(HistoryWindow, OpensBesideTheMainWindowAndFollowsItsZoomUntilMoved)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.move(20, 30);
    w.ShowHistoryWindow();
    HistoryWindow* h = w.OpenedHistoryWindow();
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_EQ(h->pos(), BesidePlace(w.frameGeometry(), h->size(), screen));
    // On a screen with room for both (the run on a full-HD screen), side by side.
    const bool room = screen.width() >= w.width() * 125 / 100 + h->width() * 125 / 100 + 20;
    // QRect::right() is the last column inside the frame, so the neighbour starts one further on.
    // The room was worked out with both widths at 125 %, so the same flag still holds after
    // ZoomIn().
    if (room) { EXPECT_EQ(h->pos(), QPoint(w.frameGeometry().right() + 1, 30)); }
    w.ZoomIn();
    EXPECT_EQ(h->pos(), BesidePlace(w.frameGeometry(), h->frameGeometry().size(), screen));
    if (room) { EXPECT_FALSE(h->frameGeometry().intersects(w.frameGeometry())); }
    h->move(h->pos() + QPoint(5, 5)); // the pupil puts it elsewhere
    const QPoint moved = h->pos();
    w.ResetZoom();
    // Once moved by hand, the window keeps its place through a zoom step that would otherwise set
    // it beside the main window again.
    EXPECT_EQ(h->pos(), moved);
}

TEST(HistoryWindow, EscAndCtrlWCloseIt)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The first key has closed the window, so the second pass also checks that it can be
        // opened again.
        w.ShowHistoryWindow();
        HistoryWindow* h = w.OpenedHistoryWindow();
        ShowActive(*h);
        ASSERT_TRUE(h->isVisible());
        QTest::keySequence(h, key);
        EXPECT_FALSE(h->isVisible()) << key.toString().toStdString();
        // The keys go back to the main window.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w) << key.toString().toStdString();
    }
}

TEST(HistoryWindow, CopyPutsTheRowsOnTheClipboard)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ThreeEntries(w);
    w.ShowHistoryWindow();
    Click(*w.OpenedHistoryWindow(), "cmdCopy");
    // Each entry gives one line, the last one ending in a newline too. The row for the starting
    // state is not copied.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("平行移動( 1, 0, 0) ×1\n平行移動( 1, 0, 0) ×1\n読み込み 立方体\n"));
}

TEST(HistoryWindow, ReplayRedoesEveryRowToWhereItWasAndEscStopsIt)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    const QImage start = Cood(w);
    ThreeEntries(w);
    const QImage end = Cood(w);
    const QString panel = FormulaPanelText();
    w.ShowHistoryWindow();
    Click(*w.OpenedHistoryWindow(), "cmdReplay");
    EXPECT_EQ(Cood(w), end);
    EXPECT_EQ(FormulaPanelText(), panel);
    EXPECT_EQ(w.History().index(), 3);

    // Posted rather than sent, the key waits in the queue until the replay lets events through, so
    // it arrives during the replay and not before it.
    QCoreApplication::postEvent(&w,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The result is the number of rows redone. The replay goes back to the start first, so
    // stopping it before the first row leaves index 0 and the starting picture, not the place
    // where it was called.
    EXPECT_EQ(ReplayHistory(w.History()), 0);
    EXPECT_EQ(Cood(w), start);
    EXPECT_EQ(w.History().index(), 0);
    // From the start, a replay runs every row.
    EXPECT_EQ(ReplayHistory(w.History()), 3);
    EXPECT_EQ(Cood(w), end);
}

TEST(HistoryWindow, AfterAnUndoReplayStopsWhereThePupilWas)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    ThreeEntries(w);
    // Leaves index 2 of 3, with the cube's entry still waiting to be redone.
    w.Undo();
    const QImage there = Cood(w);
    const double x = gChouten[0].x;
    w.ShowHistoryWindow();
    Click(*w.OpenedHistoryWindow(), "cmdReplay");
    EXPECT_EQ(w.History().index(), 2);
    // The replay moves along the existing entries and pushes none, since a push would drop the
    // undone third one. It stops at index 2, which makes two rows redone, whereas a replay called
    // at index 0 runs to the end.
    EXPECT_EQ(w.History().count(), 3);
    EXPECT_EQ(Cood(w), there);
    EXPECT_EQ(gChouten[0].x, x);
    EXPECT_EQ(ReplayHistory(w.History()), 2);
}

// While a dialog is open 再生 does nothing: from the start it would otherwise redo every row.
TEST(HistoryWindow, ReplayWaitsWhileADialogIsOpen)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    SetPace(Pace::Fast);
    ThreeEntries(w);
    w.History().setIndex(0);
    const QImage start = Cood(w);
    w.ShowHistoryWindow();
    HistoryWindow* h = w.OpenedHistoryWindow();
    // The driver runs while the dialog is open, so the replay button is clicked at just that time.
    // Cancel then closes the dialog without adding an entry, so index 0 below can be put down to
    // the replay alone.
    SetModalDriver([h](QDialog& d) {
        Click(*h, "cmdReplay");
        Click(d, "cmdCancel");
    });
    Click(w, "cmdIdou");
    EXPECT_EQ(w.History().index(), 0);
    EXPECT_EQ(Cood(w), start);
}

// The menu as it stands: the undo entry's text is no wider than the widest of the menu's other
// entries, so it never runs into the keys' column; a name too long is cut with "…" where one
// more of its characters would pass that width, a short one stays whole.
TEST(HistoryActions, ALongEntryNameIsCutWithAnEllipsisWhereItWouldPassTheOtherEntries)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    QMenu* menu = w.Actions().ContextMenu();
    QAction* undo = w.Actions().Find("actUndo");
    for (const int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom, false);
        // Taken after SetZoom, so that the widths are measured in the font the menu has at this
        // zoom.
        const QFontMetricsF zoomed(menu->font());
        double zoomedRoom = 0;
        // Undo and redo are left out because their own texts carry entry names; the widest of the
        // remaining texts sets the limit.
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a != undo && a != w.Actions().Find("actRedo"))
                zoomedRoom = std::max(zoomedRoom, zoomed.horizontalAdvance(a->text()));
        SetModalDriver([](QDialog& d) {
            SetText(d, "txtKyori", QStringLiteral("2"));
            SetText(d, "txtICount", QStringLiteral("3"));
            Click(d, "cmdOK");
        });
        Click(w, "cmdIdou");
        const QString whole = QStringLiteral("元に戻す: ") + w.History().undoText();
        const QString shown = undo->text();
        ASSERT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
        // The ellipsis is a single character, so dropping one leaves the part of the name that was
        // kept.
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(whole.startsWith(kept)) << shown.toStdString();
        EXPECT_LE(zoomed.horizontalAdvance(shown), zoomedRoom);
        // Shows that the cut is as late as it can be: one more character with the ellipsis would
        // already be too wide.
        EXPECT_GT(zoomed.horizontalAdvance(whole.left(kept.size() + 1) + QStringLiteral("…")),
                  zoomedRoom);
        // Answers the question that the clear command asks. Its entry name is short, so the label
        // shows it whole.
        boxes.Then(MsgAnswer::Yes);
        Click(w, "cmdSenClear");
        EXPECT_EQ(undo->text(), QStringLiteral("元に戻す: 消去"));
    }
    SetZoom(100, false);
}

TEST(HistoryActions, UndoAndRedoKeysAndTheirEntryTexts)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    QAction* undo = w.Actions().Find("actUndo");
    QAction* redo = w.Actions().Find("actRedo");
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("元に戻す"));
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtKyori", QStringLiteral("2"));
        SetText(d, "txtICount", QStringLiteral("3"));
        Click(d, "cmdOK");
    });
    Click(w, "cmdIdou");
    ShowActive(w); // the dialog had the focus
    // The entry's whole name is the history's; the menu cuts it where it would pass its room.
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動( 2, 0, 0) ×3"));
    EXPECT_EQ(undo->text(), QStringLiteral("元に戻す: 平行移動…"));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    // Three steps of 2 take the first vertex from 0 to 6. One undo takes back all three, because
    // the whole run is one entry.
    EXPECT_EQ(gChouten[0].x, 0);
    EXPECT_EQ(w.History().redoText(), QStringLiteral("平行移動( 2, 0, 0) ×3"));
    EXPECT_EQ(redo->text(), QStringLiteral("やり直し: 平行移動…"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(gChouten[0].x, 6);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes as well, a second key beside Ctrl+Y.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gChouten[0].x, 6);
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(w.OpenedHistoryWindow(), nullptr);
    EXPECT_TRUE(w.OpenedHistoryWindow()->isVisible());
}

TEST(HistoryActions, TheContextMenuHoldsUndoHistoryPrintAndThePace)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QStringList texts;
    // No command has run yet, so undo and redo show their bare texts without an entry name.
    for (QAction* a : w.Actions().ContextMenu()->actions()) texts << a->text();
    for (const char* t : {"元に戻す", "やり直し", "履歴", "印刷…", "速さ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(w.Actions().Find("actPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(w.Actions().Find("actHistory")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QStringList paces;
    for (QAction* a : w.Actions().PaceMenu()->actions()) paces << a->text();
    EXPECT_EQ(paces, (QStringList{QStringLiteral("速い"), QStringLiteral("ふつう"),
                                  QStringLiteral("ゆっくり")}));
    EXPECT_TRUE(w.Actions().Find("actPaceFast")->isChecked());
    w.Actions().Find("actPaceSlow")->trigger();
    EXPECT_EQ(CurrentPace(), Pace::Slow);
    EXPECT_TRUE(w.Actions().Find("actPaceSlow")->isChecked());
    EXPECT_FALSE(w.Actions().Find("actPaceFast")->isChecked());
    // The choice is stored as a number as soon as it is made, with 2 for Slow.
    EXPECT_EQ(QSettings().value(QStringLiteral("pace")).toInt(), 2);
    w.Actions().Find("actPaceFast")->trigger();
    EXPECT_EQ(CurrentPace(), Pace::Fast);
}

} // namespace
