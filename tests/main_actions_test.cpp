/*
 * Drives the main window's actions through shortcuts, direct triggers and right clicks, and checks
 * what opens, what is held back and what the menus contain. A modal driver records the object name
 * of each dialog, and scripted message boxes answer the quit question, so no test waits for a
 * user. DrawingInProgress marks a drawing as running for as long as it lives, which is why it sits
 * in a block of its own. Pace and lesson aids are globals that outlive a window, so tests that
 * change them put them back.
 */
#include "ui/main/main_actions.h"

#include "scene/lesson_options.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/pace_setting.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One shortcut and the sign by which its effect is recognised.
struct KeyCase {
    const char* name;
    QKeyCombination key;
    const char* dialog; // object name of the dialog it opens, or nullptr for the quit question
};
const KeyCase kKeys[] = {
    {"F1_help", Qt::Key_F1, "frmHelp"},
    {"CtrlO_load", Qt::CTRL | Qt::Key_O, "frmLoad"},
    {"CtrlS_save", Qt::CTRL | Qt::Key_S, "frmSave"},
    {"CtrlQ_quit", Qt::CTRL | Qt::Key_Q, nullptr},
};

class MainShortcuts : public ::testing::TestWithParam<KeyCase> {};

// First triggers actions while a drawing runs and expects silence, then presses the key and
// expects its one effect. The second half shows that the silence came from the drawing and not
// from a dead action.
TEST_P(MainShortcuts, TheKeyDoesWhatItsButtonDoesButNotDuringADrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    const KeyCase& c = GetParam();
    ScriptedMessageBoxes boxes;
    // Only the quit case asks a question. The answer No is queued before the key is pressed,
    // because the box is answered while the key is being handled.
    if (!c.dialog) boxes.Then(MsgAnswer::No);
    QStringList opened;
    SetModalDriver([&](QDialog& d) { opened << d.objectName(); });
    {
        // The end of this block ends the drawing, so the key press further down must stay outside
        // it.
        DrawingInProgress busy;
        // The first row of the table is triggered whatever its place is; the loop then adds the
        // rows that are reachable by key only.
        w.findChild<QAction*>(QString::fromLatin1(MainActionTable()[0].name))->trigger();
        for (const MainActionRow& row : MainActionTable())
            if (row.place == ActionPlace::KeysOnly)
                w.findChild<QAction*>(QString::fromLatin1(row.name))->trigger();
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.Boxes().empty());
    QTest::keyClick(&w, c.key.key(), c.key.keyboardModifiers());
    if (c.dialog) {
        // Comparing the whole list also fails if the dialog opens twice or another one follows it.
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.dialog)});
    } else {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("終了してもいいですか"));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, MainShortcuts, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries to open the help from inside the export dialog. If the action got through, the driver
// would run again and frmHelp would become a second entry in the list.
TEST(MainActions, NoActionFiresWhileADialogIsOpen)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QStringList opened;
    // The save dialog of the picture is shown without modality under the test seam: the
    // program's own count of open dialogs is what holds the actions back.
    SetModalDriver([&](QDialog& d) {
        opened << d.objectName();
        // Only the first dialog tries this, so a help dialog that did open could not trigger
        // itself again without end.
        if (opened.size() == 1) w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
        d.reject();
    });
    w.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("dlgExport")});
}

// Covers a modal dialog that is shown directly with show(), without going through the program's
// own way of opening dialogs.
TEST(MainActions, NoActionFiresWhileAModalBoxIsUp)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QStringList opened;
    SetModalDriver([&](QDialog& d) { opened << d.objectName(); });
    QDialog box;
    box.setModal(true);
    box.show();
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    box.hide();
    EXPECT_TRUE(opened.isEmpty());
    // The same action works once the box is hidden, so the box was what held it back.
    w.findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmHelp")});
}

TEST(MainActions, TheContextMenuHoldsCopyAndSave)
{
    TestEnv env(true);
    frmMain w;
    QStringList texts;
    for (QAction* a : w.Actions().ContextMenu()->actions()) texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("図をコピー")));
    EXPECT_TRUE(texts.contains(QStringLiteral("図を保存…")));
    EXPECT_EQ(w.Actions().Find("actExport")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(w.Actions().Find("actCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
}

// Widgets are picked by the prefix of their object name, so a new button or picture with such a
// name is checked without being listed here.
TEST(MainActions, EveryButtonAndPictureHasAJapaneseTooltip)
{
    TestEnv env(true);
    frmMain w;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString kind = QString::fromLatin1(c->metaObject()->className());
        if (!c->objectName().startsWith(QLatin1String("cmd")) &&
            !c->objectName().startsWith(QLatin1String("img")) &&
            !c->objectName().startsWith(QLatin1String("Image")))
            continue;
        // Adds the widget's name to a failure message, which would otherwise not tell which pass
        // of the loop failed.
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_FALSE(c->toolTip().isEmpty());
        // Kana and kanji have codes above 0x3000 and Latin letters lie far below, so a tooltip
        // that begins in English fails.
        EXPECT_GT(c->toolTip().at(0).unicode(), 0x3000);
    }
    EXPECT_TRUE(Child<QWidget>(w, "cmdHelp")->toolTip().endsWith(QStringLiteral("（F1）")));
    EXPECT_TRUE(Child<QWidget>(w, "imgEnd")->toolTip().endsWith(QStringLiteral("（Ctrl+Q）")));
    EXPECT_TRUE(Child<QWidget>(w, "pctCood")->toolTip().contains(QStringLiteral("右クリック")));
}

// What a right click on an area sends it.
void RightClick(QWidget& area)
{
    const QPoint at(5, 5);
    // The event needs the point both inside the widget and on the screen, since a menu is placed
    // by screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, area.mapToGlobal(at));
    // sendEvent delivers the event before it returns, so callers can check the result at once.
    QApplication::sendEvent(&area, &click);
}

// The entries of a menu in order: "|" for a separator, a submenu's entries after its title and "/".
QStringList MenuEntries(QMenu& menu, const QString& prefix = {})
{
    QStringList entries;
    // Separators are tested first, and submenus are walked with their title added to the prefix.
    // The pace menu thus gives "速さ", then "速さ/速い" and its other entries, before the next entry of
    // the outer menu.
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) entries << prefix + QStringLiteral("|");
        else if (a->menu()) {
            entries << prefix + a->text();
            entries << MenuEntries(*a->menu(), prefix + a->text() + QStringLiteral("/"));
        } else entries << prefix + a->text();
    }
    return entries;
}

// Follows one window from having no menus to having all of them. Actions exist from the start and
// carry shortcuts and checked states; the menus only display them.
TEST(MainActions, TheMenusAreBuiltOnlyWhenFirstAskedForAndHoldEveryEntryInOrder)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    EXPECT_TRUE(w.findChildren<QMenu*>().isEmpty());
    // The shortcuts and the checked states work before any menu exists.
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(lessonAids.joinPoints);
    EXPECT_TRUE(w.Actions().Find("actJoinPoints")->isChecked());
    // The paces are one exclusive choice (the menu shows them as such).
    const QActionGroup* paces = w.Actions().Find("actPaceSlow")->actionGroup();
    ASSERT_NE(paces, nullptr);
    EXPECT_TRUE(paces->isExclusive());
    // The order matters as well as the members: fast, normal, slow is also the order of the pace
    // menu.
    EXPECT_EQ(paces->actions(),
              (QList<QAction*>{w.Actions().Find("actPaceFast"), w.Actions().Find("actPaceNormal"),
                               w.Actions().Find("actPaceSlow")}));
    w.Actions().Find("actPaceSlow")->trigger();
    EXPECT_EQ(CurrentPace(), Pace::Slow);
    EXPECT_TRUE(w.Actions().Find("actPaceSlow")->isChecked());
    EXPECT_FALSE(w.Actions().Find("actPaceFast")->isChecked());
    {
        // A right click during a drawing must not even build the menu, which the count after this
        // block confirms.
        DrawingInProgress busy;
        RightClick(*Child<QWidget>(w, "pctCood"));
    }
    EXPECT_TRUE(w.findChildren<QMenu*>().isEmpty());

    // This call builds the menus.
    QMenu* menu = w.Actions().ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("ContextMenu"));
    // The context menu itself and its four submenus: moves, pace, exercises and zoom.
    EXPECT_EQ(w.findChildren<QMenu*>().size(), 5);
    // Asking again returns the same menu and adds none. A second set would leave duplicates under
    // the window.
    EXPECT_EQ(w.Actions().ContextMenu(), menu);
    EXPECT_EQ(w.findChildren<QMenu*>().size(), 5);
    // clang-format off
    const QStringList expected = {
        "点や直線を決めて移動",
        "点や直線を決めて移動/ベクトルで平行移動…", "点や直線を決めて移動/点を中心に回転…",
        "点や直線を決めて移動/直線について対称…", "点や直線を決めて移動/点について対称…",
        "点や直線を決めて移動/点を中心に拡大縮小…",
        "図形をかく", "|", "元に戻す", "やり直し", "履歴", "|", "印刷…", "練習問題のプリント…", "|",
        "速さ", "速さ/速い", "速さ/ふつう", "速さ/ゆっくり", "|",
        "動きを見せる", "対応する点を結ぶ", "頂点の名前に ′", "もとに戻る回数", "動かす前に見る",
        "1 回の移動でいうと", "|",
        "練習問題", "練習問題/平行移動", "練習問題/回転移動", "練習問題/対称移動", "練習問題/いろいろ",
        "練習問題/|", "練習問題/答えを見る", "練習問題/練習をやめる", "練習問題/|",
        "練習問題/45°・60°・120° の回転も", "|",
        "方眼", "広く表示", "|",
        "図をコピー", "図を保存…", "|",
        "表示倍率", "表示倍率/拡大", "表示倍率/縮小", "表示倍率/100 % に戻す", "表示倍率/|",
        "表示倍率/100 %", "表示倍率/125 %", "表示倍率/150 %", "表示倍率/200 %", "表示倍率/250 %",
        "表示倍率/300 %",
        "全画面表示",
    };
    // clang-format on
    EXPECT_EQ(MenuEntries(*menu), expected);
    // The states set before the menu existed show in it.
    EXPECT_TRUE(w.Actions().PaceMenu()->actions().value(2)->isChecked());
    // The menu holds the very action that the shortcut toggled, not a copy, so the two cannot show
    // different states.
    EXPECT_TRUE(menu->actions().contains(w.Actions().Find("actJoinPoints")));
    // Qt menus hide the tooltips of their actions unless told otherwise. The moves, paces and
    // exercises show them; the context menu and the zoom menu do not.
    EXPECT_TRUE(w.Actions().MoveMenu()->toolTipsVisible());
    EXPECT_TRUE(w.Actions().PaceMenu()->toolTipsVisible());
    EXPECT_TRUE(w.Actions().ExerciseMenu()->toolTipsVisible());
    EXPECT_FALSE(menu->toolTipsVisible());
    EXPECT_FALSE(w.Actions().ZoomMenu()->toolTipsVisible());
    // Puts the pace back to fast and toggles the joined points off again, since both settings
    // outlast this window.
    w.Actions().Find("actPaceFast")->trigger();
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(lessonAids.joinPoints);
}

// The aid is set before the window is constructed, so its action must pick up the state in the
// constructor; Start is not called here.
TEST(MainActions, ANewWindowShowsThePaceTheAidsAndTheExerciseStateBeforeItHasMenus)
{
    TestEnv env(true);
    lessonAids.primeNames = true;
    frmMain w;
    EXPECT_TRUE(w.findChildren<QMenu*>().isEmpty());
    ASSERT_EQ(CurrentPace(), Pace::Fast);
    EXPECT_TRUE(w.Actions().Find("actPaceFast")->isChecked());
    EXPECT_FALSE(w.Actions().Find("actPaceSlow")->isChecked());
    EXPECT_TRUE(w.Actions().Find("actPrimeNames")->isChecked());
    EXPECT_FALSE(w.Actions().Find("actJoinPoints")->isChecked());
    // With no exercise running there is no answer to show and nothing to stop, while starting one
    // stays possible.
    EXPECT_FALSE(w.Actions().Find("actShowAnswer")->isEnabled());
    EXPECT_FALSE(w.Actions().Find("actStopExercise")->isEnabled());
    EXPECT_TRUE(w.Actions().Find("actExerciseMixed")->isEnabled());
    EXPECT_FALSE(w.Actions().Find("actLeaveFullScreen")->isEnabled());
    // Back to the defaults, so that the prime names do not carry over into a later test.
    lessonAids = LessonOptions{};
}

// One way of asking for the menu: an area to right-click or, when the area is null, a key sent to
// the window. The key of an area row is not used.
struct OpenCase {
    const char* name;
    const char* area; // the area that is right-clicked, or nullptr for the key
    QKeyCombination key;
};
const OpenCase kOpens[] = {
    {"RightClickOnTheCoordinates", "pctCood", {}},
    {"RightClickOnTheFormulas", "pctShiki", {}},
    {"MenuKey", nullptr, Qt::Key_Menu},
    {"ShiftF10", nullptr, Qt::SHIFT | Qt::Key_F10},
};

class OpeningTheContextMenu : public ::testing::TestWithParam<OpenCase> {};

// Each case starts with a new window that has no menu, so every way in must be able to build the
// menu by itself.
TEST_P(OpeningTheContextMenu, BuildsItTheFirstTimeAndShowsIt)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    ASSERT_TRUE(w.findChildren<QMenu*>().isEmpty());
    const OpenCase& c = GetParam();
    if (c.area) RightClick(*Child<QWidget>(w, c.area));
    else QTest::keyClick(&w, c.key.key(), c.key.keyboardModifiers());
    // Found by object name among the window's children, because calling ContextMenu() here would
    // build the menu and hide a failure.
    auto* menu = w.findChild<QMenu*>(QStringLiteral("ContextMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Counts the top level only: a submenu is one action here, whatever it contains.
    EXPECT_EQ(menu->actions().size(), 29); // 23 entries and the lines between their groups
    // Closes the popup before the window it belongs to is destroyed.
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningTheContextMenu, ::testing::ValuesIn(kOpens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
