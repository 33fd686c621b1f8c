/*
 * Checks the desktop's windows against the layouts that WindowLayouts() lists, so the layout
 * tables are the expected values and no window has numbers of its own here. The tests go through
 * those layouts, build the real window by name with MakeWindow, and look its controls up by object
 * name. The first two compare a window that is never shown: place, type, caption, spoken name and
 * colours, then start state and first focus. The tab test walks Qt's focus chain, also without
 * showing the window. The key test alone shows and activates its window, because it sends key
 * presses and reads the application's focus.
 */
#include "layout/move_dialog_table.h"
#include "layout/window_layout.h"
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
#include "ui/dialogs/move_dialog.h"
#include "ui/main/frmMain.h"
#include "ui/main/history_window.h"
#include "widgets/clickable_image.h"
#include "widgets/picture_area.h"
#include "widgets/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The desktop's window of a form of the core's layouts; nullptr for a form it does not make.
std::unique_ptr<QWidget> MakeWindow(const std::string& form, QUndoStack& stack)
{
    if (form == "frmMain") return std::make_unique<frmMain>();
    if (form == "frmIdou") return std::make_unique<frmIdou>();
    if (form == "frmRotate") return std::make_unique<frmRotate>();
    if (form == "frmScale") return std::make_unique<frmScale>();
    if (form == "frmTaisho") return std::make_unique<frmTaisho>();
    if (form == "frmSettei") return std::make_unique<frmSettei>();
    if (form == "frmEdit") return std::make_unique<frmEdit>();
    if (form == "frmLoad") return std::make_unique<frmLoad>();
    if (form == "frmSave") return std::make_unique<frmSave>();
    if (form == "frmHelp") return std::make_unique<frmHelp>();
    if (form == "HistoryWindow") return std::make_unique<HistoryWindow>(stack, nullptr);
    // The remaining names are those of the move dialogs, one for each LessonMove. The cast needs
    // the enum's values to run from 0 to kLessonMoveCount - 1 without gaps.
    for (std::size_t i = 0; i < kLessonMoveCount; ++i) {
        const auto move = static_cast<LessonMove>(i);
        if (form == MoveDialogLayoutOf(move).name) return std::make_unique<MoveDialog>(move);
    }
    // The first test stops here with ASSERT_NE, so a layout added to WindowLayouts() needs a
    // branch above.
    return nullptr;
}

// Whether w is what a row of that kind makes.
bool MadeAs(QWidget* w, ControlKind kind)
{
    // There is no default, so a kind without a case ends at the final return false and fails the
    // row that uses it.
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel:
    case ControlKind::FieldLabel: return qobject_cast<QLabel*>(w) != nullptr;
    // dynamic_cast goes by the C++ type, so it works whether or not the class declares Q_OBJECT,
    // which qobject_cast requires.
    case ControlKind::ClickLabel:
    case ControlKind::CentredClickLabel: return dynamic_cast<ClickableLabel*>(w) != nullptr;
    case ControlKind::TextBox: return qobject_cast<QLineEdit*>(w) != nullptr;
    case ControlKind::TextView: return qobject_cast<QPlainTextEdit*>(w) != nullptr;
    // inherits() compares class names up the meta-object chain, so a subclass of the named button
    // passes too.
    case ControlKind::Button: return w->inherits("QPushButton");
    case ControlKind::Option: return w->inherits("QRadioButton");
    case ControlKind::List: return qobject_cast<QAbstractItemView*>(w) != nullptr;
    case ControlKind::DropDown: return qobject_cast<QComboBox*>(w) != nullptr;
    case ControlKind::Frame: return qobject_cast<QGroupBox*>(w) != nullptr;
    case ControlKind::ScrollBar: return qobject_cast<QScrollBar*>(w) != nullptr;
    case ControlKind::Picture: return dynamic_cast<PictureArea*>(w) != nullptr;
    case ControlKind::Image: return dynamic_cast<ClickableImage*>(w) != nullptr;
    }
    return false;
}

// What a control shows of its caption.
QString Shown(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return QString();
}

// FieldLabel falls to the default although MadeAs expects a QLabel for it, so its text is not
// compared with the caption.
bool ShowsCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel:
    case ControlKind::ClickLabel:
    case ControlKind::CentredClickLabel:
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Frame: return true;
    default: return false;
    }
}

// Gives an empty string when no widget of the application has the focus, so a lost focus shows as
// a name that does not match.
QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Each test gets a fresh fixture. The stack is lent to the HistoryWindow by reference; the windows
// are locals of the test bodies, so they are gone before it is.
class DesktopLayout : public ::testing::Test {
protected:
    // The zoom is not held by the fixture, so it is put back to 100 here for the tests that
    // follow.
    void TearDown() override { SetTwipsZoom(100); }
    TestEnv env;
    QUndoStack stack;
};

TEST_F(DesktopLayout, EveryWindowMakesEveryRowWhereItsTwipsPutItNamedAsItSpeaks)
{
    for (const WindowLayout* layout : WindowLayouts()) {
        SCOPED_TRACE(layout->name);
        std::unique_ptr<QWidget> window = MakeWindow(layout->name, stack);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromStdString(layout->name));
        EXPECT_EQ(window->windowTitle(), Q(layout->title));
        EXPECT_EQ(window->size(),
                  TwipsRect(0, 0, layout->twips.width, layout->twips.height).size());
        // kNoColour means the layout states no colour, and the palette is then left unchecked.
        // QColor(QRgb) ignores the alpha byte, so a plain RGB value compares as opaque.
        if (layout->background != kNoColour) {
            EXPECT_EQ(window->palette().color(QPalette::Window), QColor(QRgb(layout->background)));
        }
        for (const LayoutRow& r : layout->controls) {
            SCOPED_TRACE(r.name);
            // findChild searches all depths, so it also finds a control inside a group; the parent
            // is checked on its own below.
            auto* w = window->findChild<QWidget*>(QString::fromStdString(r.name));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(MadeAs(w, r.kind)) << w->metaObject()->className();
            const std::string parent = r.group.empty() ? layout->name : r.group;
            EXPECT_EQ(w->parentWidget()->objectName(), QString::fromStdString(parent));
            // geometry() is relative to the parent, so the twips of a row in a group count from
            // that group's corner, not the window's.
            EXPECT_EQ(w->geometry(),
                      TwipsRect(r.twips.left, r.twips.top, r.twips.width, r.twips.height));
            if (ShowsCaption(r.kind)) { EXPECT_EQ(Shown(w), Q(r.caption)); }
            // A label or frame without a name of its own is spoken by its caption.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            const QString spoken =
                w->accessibleName().isEmpty() ? a->text(QAccessible::Name) : w->accessibleName();
            EXPECT_EQ(spoken, Q(SpokenText(*layout, r)));
            if (r.background != kNoColour) {
                // A child widget paints its palette's Window colour only with this flag on; the
                // right palette alone would not show.
                EXPECT_TRUE(w->autoFillBackground());
                EXPECT_EQ(w->palette().color(QPalette::Window), QColor(QRgb(r.background)));
            }
            if (r.foreground != kNoColour) {
                EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(QRgb(r.foreground)));
            }
        }
    }
}

TEST_F(DesktopLayout, EachWindowOpensWithTheChoicesAndTheFocusItsLayoutStates)
{
    for (const WindowLayout* layout : WindowLayouts()) {
        SCOPED_TRACE(layout->name);
        std::unique_ptr<QWidget> window = MakeWindow(layout->name, stack);
        if (!layout->firstFocus.empty()) {
            // QWidget::focusWidget() gives the child that setFocus was last called on, even in a
            // window that is not shown.
            QWidget* focus = window->focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->objectName(), QString::fromStdString(layout->firstFocus));
        }
        for (const LayoutRow& r : layout->controls) {
            SCOPED_TRACE(r.name);
            auto* w = window->findChild<QWidget*>(QString::fromStdString(r.name));
            ASSERT_NE(w, nullptr);
            // isEnabled() is also false when a parent is disabled, so a row inside a disabled
            // group must state startDisabled as well.
            EXPECT_EQ(w->isEnabled(), !r.startDisabled);
            if (auto* option = qobject_cast<QRadioButton*>(w)) {
                EXPECT_EQ(option->isChecked(), r.startChecked);
            }
        }
    }
}

TEST_F(DesktopLayout, TabRunsInTheOrderTheLayoutStates)
{
    for (const WindowLayout* layout : WindowLayouts()) {
        if (layout->tabOrder.empty()) continue;
        SCOPED_TRACE(layout->name);
        std::unique_ptr<QWidget> window = MakeWindow(layout->name, stack);
        QWidget* w = window->findChild<QWidget*>(QString::fromStdString(layout->tabOrder.front()));
        for (const std::string& name : layout->tabOrder) {
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->objectName(), QString::fromStdString(name));
            // Steps to the next widget that Tab can reach. With a label between two boxes, the
            // label's policy lacks Qt::TabFocus and the walk passes over it. The chain is a ring,
            // so the step after the last name lands somewhere too, but nothing compares it.
            w = w->nextInFocusChain();
            while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
        }
    }
}

// Esc and Enter move the focus where the key table says, Enter while the box is empty where it
// says for that; a box that selects its text does so as it takes the focus.
TEST_F(DesktopLayout, EveryKeyOfABoxGoesWhereTheLayoutSays)
{
    for (const WindowLayout* layout : WindowLayouts()) {
        if (layout->keys.empty()) continue;
        std::unique_ptr<QWidget> window = MakeWindow(layout->name, stack);
        // Boxes that take input for one choice only take it here.
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->setEnabled(true);
        // QApplication::focusWidget() reports only a widget of the active window, so FocusName()
        // depends on this.
        ShowActive(*window);
        for (const KeyRow& k : layout->keys) {
            SCOPED_TRACE(layout->name + "/" + k.box);
            auto* box = window->findChild<QWidget*>(QString::fromStdString(k.box));
            ASSERT_NE(box, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(box);
            // With text in the box, an empty selection means that nothing was selected, not that
            // there was nothing to select.
            if (edit) edit->setText(QStringLiteral("12"));
            auto focusBox = [&] {
                // Moving the focus away first makes the box receive a new focus-in even if it
                // already had the focus, as after a key that leaves it there.
                window->setFocus();
                box->setFocus();
                QApplication::processEvents();
            };
            focusBox();
            if (edit) { EXPECT_EQ(edit->selectedText().isEmpty(), !k.selectsAll); }
            QTest::keyClick(box, Qt::Key_Escape);
            // An empty escape entry means that the key leaves the focus in the box.
            EXPECT_EQ(FocusName(), QString::fromStdString(k.escape.empty() ? k.box : k.escape));
            // The box is emptied only for a row with a target of its own for that case; otherwise
            // Enter is pressed with "12" still in it.
            if (edit && !k.enterWhenEmpty.empty()) edit->clear();
            focusBox();
            QTest::keyClick(box, Qt::Key_Return);
            const std::string& enter = k.enterWhenEmpty.empty() ? k.enter : k.enterWhenEmpty;
            EXPECT_EQ(FocusName(), QString::fromStdString(enter.empty() ? k.box : enter));
            if (k.enterWhenEmpty.empty()) continue;
            focusBox();
            // The box was empty until now, so one typed letter is enough to make Enter take the
            // ordinary target instead of enterWhenEmpty.
            QTest::keyClicks(box, "a");
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(FocusName(), QString::fromStdString(k.enter));
            // Neither Esc nor Enter may have closed the window on the way.
            EXPECT_TRUE(window->isVisible());
        }
        window->hide();
    }
}

} // namespace
