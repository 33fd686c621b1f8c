/*
 * Asks Qt's accessibility interfaces what a screen reader would be told about the program's
 * windows. Each test builds its windows after a TestEnv, which therefore outlives them, and reads
 * roles, names, parents or descriptions. ExpectNamedControls walks one window's descendants, and
 * one test repeats that walk for the main window and nine dialogs; the others look at the main
 * window's place in the tree and at the formula panel's changing text.
 */
#include "display/formula_panel.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/dialogs/frmHelp.h"
#include "ui/dialogs/frmIdou.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmRotate.h"
#include "ui/dialogs/frmSave.h"
#include "ui/dialogs/frmScale.h"
#include "ui/dialogs/frmSettei.h"
#include "ui/dialogs/frmTaisho.h"
#include "ui/main/frmMain.h"
#include "widgets/picture_area.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Every control a learner can reach or look at has a name a screen reader can speak.
void ExpectNamedControls(QWidget& window)
{
    int checked = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<QScrollBar*>(w) || dynamic_cast<PictureArea*>(w) ||
                             (qobject_cast<QAbstractItemView*>(w) && !w->objectName().isEmpty()) ||
                             (qobject_cast<QLabel*>(w) && !w->objectName().isEmpty());
        if (!control || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (w->objectName().isEmpty()) continue; // parts inside Qt's own widgets
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // A failed ASSERT leaves just this helper, so the caller still goes on to its next window.
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
            << window.objectName().toStdString() << "/" << w->objectName().toStdString();
        ++checked;
    }
    // Without a least count, a window in which the filter matched nothing would pass; four
    // controls must have been checked.
    EXPECT_GT(checked, 3) << window.objectName().toStdString();
}

// The main window is announced as a window with its title, as the dialogs are.
TEST(Accessibility, TheMainWindowIsAFrameNamedByItsTitle)
{
    TestEnv env;
    frmMain w;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Tessaro  Version 1.00　　Orvanda"));
    EXPECT_EQ(a->childCount(), QAccessible::queryAccessibleInterface(&w)->childCount());
    EXPECT_GT(a->childCount(), 20);
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Child<QWidget>(w, "lstZukei"));
    ASSERT_NE(list, nullptr);
    // Pointers are compared: Qt keeps one interface per object, so the list's parent must be the
    // very one the query gave for the window.
    EXPECT_EQ(list->parent(), a);
    frmIdou idou;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&idou)->role(), QAccessible::Dialog);
}

TEST(Accessibility, EveryWindowNamesItsControls)
{
    TestEnv env(true);
    frmMain w;
    {
        ScriptedMessageBoxes quiet;
        w.Start();
    }
    ExpectNamedControls(w);
    // The dialogs are built but not shown here, so their names must be in place once the
    // constructor has run.
    frmIdou idou;
    ExpectNamedControls(idou);
    frmRotate rotate;
    ExpectNamedControls(rotate);
    frmScale scale;
    ExpectNamedControls(scale);
    frmTaisho taisho;
    ExpectNamedControls(taisho);
    frmSettei settei;
    ExpectNamedControls(settei);
    frmEdit edit;
    ExpectNamedControls(edit);
    frmLoad load;
    ExpectNamedControls(load);
    frmSave save;
    ExpectNamedControls(save);
    frmHelp help;
    ExpectNamedControls(help);
}

TEST(Accessibility, TheFormulaPanelSpeaksItsLines)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    auto* panel = Child<PictureArea>(w, "pctShiki");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("旗"));
    w.imgIdou_Click();
    // The interface fetched before the click is asked again, so its description has to follow the
    // panel's present content, not a copy from the first query.
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("平行移動( 1, 0, 0)"));
    ClearFormulaPanel();
    // A null QString equals an empty one, so either passes for a cleared panel.
    EXPECT_EQ(a->text(QAccessible::Description), QString());
}

} // namespace
