/*
 * Tests the vertex editor, first as a dialog on its own and then opened from the main window. The
 * dialog works directly on the globals gChouten, gChoutenCount and gWire, so an edit shows there
 * before it is closed. Cancel or closing the window puts back the figure as it was on opening, OK
 * and settei commit it, and gEditResult tells the main window which way the dialog ended. The
 * tests at the end use that to check what is redrawn and what stays as it was.
 */
#include "ui/dialogs/frmEdit.h"

#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Reads the vertex list back as text, one string for a row, so that letters and coordinates are
// compared together.
QStringList Entries(QWidget& d)
{
    QStringList l;
    auto* list = Child<QListWidget>(d, "lstChouten");
    for (int i = 0; i < list->count(); ++i) l << list->item(i)->text();
    return l;
}

class EditTest : public ::testing::Test {
protected:
    // A unit square with a closed wire. Its four corners differ, so a vertex that moved to the
    // wrong place shows in its coordinates.
    void SetUp() override { SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "A-B-C-D-A"); }
    TestEnv env;
};

TEST_F(EditTest, OpensOnTheCurrentFigureWithNothingSelected)
{
    frmEdit d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("頂点の座標"));
    EXPECT_EQ(d.pos(), QPoint(6, 6));
    EXPECT_EQ(d.size(), QSize(374, 346));
    EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->geometry(), QRect(8, 176, 353, 33));
    EXPECT_EQ(Entries(d),
              (QStringList{"A( 0, 0, 0)", "B( 1, 0, 0)", "C( 1, 1, 0)", "D( 0, 1, 0)"}));
    EXPECT_TRUE(Child<QListWidget>(d, "lstChouten")->selectedItems().isEmpty());
    EXPECT_EQ(Child<QLineEdit>(d, "TextX")->text(), QString());
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text(), QStringLiteral("A-B-C-D-A"));
}

TEST_F(EditTest, TabFollowsTheLayoutsOrder)
{
    frmEdit d;
    ExpectTabOrder(d, {"cmdOK", "txtWire", "cmdCancel", "lstChouten", "TextX", "TextY", "TextZ",
                       "cmdDainyu", "cmdApend", "cmdDelete", "cmdClear", "cmdSettei", "cmdInsert",
                       "cmdOK"});
}

TEST_F(EditTest, SelectingAndTypingAVertex)
{
    // Set before the dialog is built, since the dialog fills its list on opening. Index 1 is
    // vertex B.
    gChouten[1] = {1.5f, -0.5f, 0};
    frmEdit d;
    ShowActive(d);
    Child<QListWidget>(d, "lstChouten")->setCurrentRow(1);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
    EXPECT_EQ(Child<QLineEdit>(d, "TextX")->text(), QStringLiteral("1.5"));
    // Numbers drop the zero before the point, so -0.5 is shown as -.5. The list pads values that
    // are not negative with a space where the minus would stand, as in B( 3,-.5, 0).
    EXPECT_EQ(Child<QLineEdit>(d, "TextY")->text(), QStringLiteral("-.5"));
    auto* x = Child<QLineEdit>(d, "TextX");
    auto* y = Child<QLineEdit>(d, "TextY");
    auto* z = Child<QLineEdit>(d, "TextZ");
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, "3");
    // Return assigns the value and moves on from X to Y to Z and back to X. After this first one
    // only x has changed, and the list row and gChouten follow without a press of the assign
    // button.
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_TRUE(y->hasFocus());
    EXPECT_EQ(Entries(d)[1], QStringLiteral("B( 3,-.5, 0)"));
    y->selectAll();
    QTest::keyClicks(y, "4");
    QTest::keyClick(y, Qt::Key_Return);
    z->selectAll();
    QTest::keyClicks(z, "0");
    QTest::keyClick(z, Qt::Key_Return);
    EXPECT_TRUE(x->hasFocus());
    EXPECT_EQ(Entries(d)[1], QStringLiteral("B( 3, 4, 0)"));
    EXPECT_EQ(gChouten[1].x, 3);
    EXPECT_EQ(gChouten[1].y, 4);
    // Escape moves the focus to Cancel and does not close the dialog, so the edits are not thrown
    // away by a single key.
    QTest::keyClick(x, Qt::Key_Escape);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
}

TEST_F(EditTest, TheFirstDownFromNoSelectionChoosesA)
{
    frmEdit d;
    ShowActive(d);
    auto* list = Child<QListWidget>(d, "lstChouten");
    list->setFocus(Qt::TabFocusReason);
    // Nothing is selected on opening, so the first Down has to land on A and not step past it to
    // B.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("A"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
}

TEST_F(EditTest, EachClickOnAnEntryAlsoTheChosenOneShowsItAgain)
{
    frmEdit d;
    ShowActive(d);
    auto* list = Child<QListWidget>(d, "lstChouten");
    auto* x = Child<QLineEdit>(d, "TextX");
    auto clickRow = [list](int row) {
        // The event goes to the viewport, because visualItemRect gives coordinates relative to it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(2);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("C"));
    EXPECT_TRUE(x->hasFocus());
    x->setText(QStringLiteral("9")); // typed but not assigned
    Child<QPushButton>(d, "cmdOK")->setFocus();
    // A click on the row already chosen changes no selection, so the list sends no change signal.
    // The dialog has to react to the click itself to replace the stray 9 with C's real x, 1.
    clickRow(2);
    EXPECT_EQ(x->text(), QStringLiteral("1"));
    EXPECT_TRUE(x->hasFocus());
    EXPECT_EQ(gChouten[2].x, 1);
    clickRow(1);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
    EXPECT_EQ(Child<QLineEdit>(d, "TextY")->text(), QStringLiteral("0"));
}

TEST_F(EditTest, TheWireBoxHoldsOneLine)
{
    struct Row {
        const char* name;
        QString pasted;
        QString kept;
    };
    // Line breaks and tabs are dropped with nothing put in their place, so the two lines A-B and
    // C-A join to A-BC-A. The cursor must end after the kept characters, not after the number that
    // was pasted.
    for (const Row& r : {Row{"crlf", QStringLiteral("A-B\r\nC-A"), QStringLiteral("A-BC-A")},
                         Row{"lf_at_end", QStringLiteral("A-B-C\n"), QStringLiteral("A-B-C")},
                         Row{"tab_and_cr", QStringLiteral("A\t-B\r"), QStringLiteral("A-B")},
                         Row{"plain", QStringLiteral("A@C"), QStringLiteral("A@C")}}) {
        // Each row starts from the same figure and a new dialog, since cmdOK_Click at the end of
        // the previous one committed its wire.
        SetFigure({{0, 0}, {1, 0}, {1, 1}}, "A");
        frmEdit d;
        ShowActive(d);
        auto* wire = Child<QLineEdit>(d, "txtWire");
        wire->setFocus();
        wire->clear();
        QGuiApplication::clipboard()->setText(r.pasted);
        wire->paste();
        EXPECT_EQ(wire->text(), r.kept) << r.name;
        EXPECT_EQ(wire->cursorPosition(), r.kept.size()) << r.name;
        wire->setCursorPosition(1);
        // A line break inserted in the middle must change neither the text nor the cursor, which
        // stays at 1.
        wire->insert(QStringLiteral("\n"));
        EXPECT_EQ(wire->text(), r.kept) << r.name;
        EXPECT_EQ(wire->cursorPosition(), 1) << r.name;
        d.cmdOK_Click();
        EXPECT_EQ(gWire, r.kept) << r.name;
    }
}

TEST_F(EditTest, AWireLongerThanALineBoxUsuallyHoldsComesBackWhole)
{
    // A library file may hold a wire of any length; opening the editor must not cut it.
    QString wire = QStringLiteral("A");
    while (wire.size() < 40001) wire += QStringLiteral("-B-C-A");
    // The loop adds six characters at a time to the first one and stops at 40003. A QLineEdit
    // holds 32767 by default, so the dialog must raise that limit or the wire would lose its end.
    gWire = U(wire);
    CommitFigure();
    frmEdit d;
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text().size(), wire.size());
    d.cmdApend_Click();
    d.cmdOK_Click();
    EXPECT_EQ(gWire.size(), wire.size() + 1);
    // The fifth vertex adds its letter alone, so the length grows by one.
    EXPECT_TRUE(gWire == wire + QStringLiteral("E"));
}

TEST_F(EditTest, AppendContinuesTheWire)
{
    frmEdit d;
    // The new vertex lies at the origin and becomes the selected one. Its letter joins the end of
    // the wire without a dash, giving A-B-C-D-AE.
    d.cmdApend_Click();
    EXPECT_EQ(gChoutenCount, 5);
    EXPECT_EQ(Entries(d).last(), QStringLiteral("E( 0, 0, 0)"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text(), QStringLiteral("A-B-C-D-AE"));
    EXPECT_EQ(Child<QListWidget>(d, "lstChouten")->currentRow(), 4);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("E"));
}

TEST_F(EditTest, CapacityLimitsAreSilent)
{
    ScriptedMessageBoxes boxes;
    // The count is set directly to reach the limit quickly. Insert, with no row selected, leaves
    // 44 as it is; append fills place 45, and one more append changes nothing and shows no
    // message.
    gChoutenCount = 44;
    frmEdit d;
    d.cmdInsert_Click();
    EXPECT_EQ(gChoutenCount, 44);
    d.cmdApend_Click();
    EXPECT_EQ(gChoutenCount, 45);
    d.cmdApend_Click();
    EXPECT_EQ(gChoutenCount, 45);
    EXPECT_EQ(Entries(d).size(), 45);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditTest, InsertAndDeleteAtC)
{
    SetFigure({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, "A-B-C-D-E");
    {
        frmEdit d;
        Child<QListWidget>(d, "lstChouten")->setCurrentRow(2);
        // The new vertex takes the place and letter of the selected one: it becomes C at the
        // origin, and the old C, D and E move on to D, E and F. The wire's letters are not renamed
        // to follow; it only gains the new last letter, F.
        d.cmdInsert_Click();
        EXPECT_EQ(gChoutenCount, 6);
        EXPECT_EQ(Entries(d), (QStringList{"A( 1, 1, 0)", "B( 2, 2, 0)", "C( 0, 0, 0)",
                                           "D( 3, 3, 0)", "E( 4, 4, 0)", "F( 5, 5, 0)"}));
        EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text(), QStringLiteral("A-B-C-D-EF"));
        EXPECT_EQ(Child<QListWidget>(d, "lstChouten")->currentRow(), 2);
        // Cancel brings back the five vertices, so the deletion below starts from the same figure.
        d.cmdCancel_Click();
    }
    EXPECT_EQ(gChoutenCount, 5);
    frmEdit d;
    Child<QListWidget>(d, "lstChouten")->setCurrentRow(2);
    // The old D and E move up to become C and D, and the row above the deleted one is selected.
    d.cmdDelete_Click();
    EXPECT_EQ(gChoutenCount, 4);
    EXPECT_EQ(Entries(d),
              (QStringList{"A( 1, 1, 0)", "B( 2, 2, 0)", "C( 4, 4, 0)", "D( 5, 5, 0)"}));
    // The place freed at the end is zeroed, so no old coordinates remain beyond the count.
    EXPECT_EQ(gChouten[4].x, 0);
    EXPECT_EQ(Child<QListWidget>(d, "lstChouten")->currentRow(), 1);
    EXPECT_EQ(Child<QLabel>(d, "lblChouten")->text(), QStringLiteral("B"));
    // Deleting leaves the wire alone, even though it still names E, which no vertex has now.
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text(), QStringLiteral("A-B-C-D-E"));
}

TEST_F(EditTest, DeleteWithoutSelectionAndOfTheOnlyVertex)
{
    frmEdit d;
    // With no row selected there is nothing to delete, and the count stays at 4.
    d.cmdDelete_Click();
    EXPECT_EQ(gChoutenCount, 4);
    SetFigure({{7, 7}}, "A");
    frmEdit one;
    Child<QListWidget>(one, "lstChouten")->setCurrentRow(0);
    // Removing the last vertex leaves an empty list with a count of 0, and its x of 7 is zeroed as
    // well.
    one.cmdDelete_Click();
    EXPECT_EQ(gChoutenCount, 0);
    EXPECT_TRUE(Entries(one).isEmpty());
    EXPECT_EQ(gChouten[0].x, 0);
}

TEST_F(EditTest, ClearAsksAndCancelRestoresEverything)
{
    frmEdit d;
    // Gives Cancel two changes to undo, this append and the clearing, and shows that it goes back
    // to four vertices and not to five.
    d.cmdApend_Click();
    {
        ScriptedMessageBoxes boxes;
        // No comes first and must leave the five vertices in place; the Yes that follows clears
        // them.
        boxes.Then(MsgAnswer::No).Then(MsgAnswer::Yes);
        d.cmdClear_Click();
        EXPECT_EQ(gChoutenCount, 5);
        d.cmdClear_Click();
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("クリアしてもいいですか。"));
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
        EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Question);
        EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::YesNo);
    }
    EXPECT_EQ(gChoutenCount, 0);
    EXPECT_TRUE(Entries(d).isEmpty());
    // An empty figure has the wire @ and not an empty text.
    EXPECT_EQ(Child<QLineEdit>(d, "txtWire")->text(), QStringLiteral("@"));
    d.cmdCancel_Click();
    EXPECT_STREQ(ResultText(gEditResult), "cancel");
    EXPECT_EQ(gChoutenCount, 4);
    EXPECT_EQ(gWire, QStringLiteral("A-B-C-D-A"));
    EXPECT_EQ(gChouten[2].x, 1);
    EXPECT_EQ(gChouten[2].y, 1);
}

TEST_F(EditTest, OKCommitsSoALaterCancelKeepsIt)
{
    {
        frmEdit d;
        d.cmdApend_Click();
        d.cmdOK_Click();
    }
    EXPECT_STREQ(ResultText(gEditResult), "OK");
    EXPECT_EQ(gWire, QStringLiteral("A-B-C-D-AE"));
    frmEdit again;
    // The second dialog opened on the committed figure, so its Cancel has nothing older to go back
    // to.
    again.cmdCancel_Click();
    EXPECT_EQ(gChoutenCount, 5);
    EXPECT_EQ(gWire, QStringLiteral("A-B-C-D-AE"));
}

TEST_F(EditTest, TheWindowSystemsCloseRevertsTheFigure)
{
    frmEdit d;
    d.show();
    d.cmdApend_Click();
    // close() comes from outside the dialog's buttons, yet it has to revert the appended vertex
    // and report cancel.
    d.close();
    EXPECT_STREQ(ResultText(gEditResult), "cancel");
    EXPECT_EQ(gChoutenCount, 4);
}

TEST(EditButton, AFigureBuiltFromEmptyIsDrawnWithItsLetters)
{
    TestEnv env;
    frmMain w;
    {
        ScriptedMessageBoxes quiet;
        w.Start();
    }
    SetModalDriver([](QDialog& d) {
        auto& e = static_cast<frmEdit&>(d);
        // The wire is emptied first, so that it does not begin with the @ of an empty figure.
        SetText(d, "txtWire", "");
        e.cmdApend_Click();
        // Append selects the vertex it adds, so these values belong to it. No assign button is
        // pressed here, and they still have to be taken over: A at (2, 2), B at (6, 2) and C at
        // (2, 6).
        SetText(d, "TextX", "2");
        SetText(d, "TextY", "2");
        e.cmdApend_Click();
        SetText(d, "TextX", "6");
        SetText(d, "TextY", "2");
        e.cmdApend_Click();
        SetText(d, "TextX", "2");
        SetText(d, "TextY", "6");
        SetText(d, "txtWire", "A-B-C-A");
        Click(d, "cmdOK");
    });
    w.cmdChouten_Click();
    // OK switches the vertex names on, so the letters of the new figure can be seen without
    // another click.
    EXPECT_TRUE(Child<QRadioButton>(w, "optNameOn")->isChecked());
    EXPECT_EQ(gShowNames, kTrue);
    EXPECT_EQ(gChoutenCount, 3);
    const QImage& img = Child<PictureArea>(w, "pctCood")->image();
    // One unit is 16 pixels, the origin lies at (160, 160) and y runs upwards. The point (4, 2) in
    // the middle of A-B is therefore pixel (224, 128).
    EXPECT_TRUE(IsColour(img, 16 * 4 + 160, 160 - 32, qRgb(0, 0, 0))); // the edge A-B
    EXPECT_GT(CountColour(img, PaletteColor(9), QRect(16 * 6 + 160, 160 - 32, 14, 18)), 0); // "B"
}

// 設定 commits the figure but leaves the picture and the names option as they were.
TEST(EditButton, SetteiCommitsWithoutDrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // A deep copy, so that later painting in the area cannot alter the picture kept for the
    // comparison.
    const QImage before = Child<PictureArea>(w, "pctCood")->image().copy();
    const int16_t count = gChoutenCount;
    SetModalDriver([](QDialog& d) {
        SetText(d, "TextX", "3");
        SetText(d, "TextY", "3");
        static_cast<frmEdit&>(d).cmdApend_Click();
        Click(d, "cmdSettei");
    });
    w.cmdChouten_Click();
    EXPECT_STREQ(ResultText(gEditResult), "settei");
    // The saved count has grown by one, which shows that the figure was committed although nothing
    // was drawn.
    EXPECT_EQ(gChoutenCountSave, count + 1);
    EXPECT_FALSE(Child<QRadioButton>(w, "optNameOn")->isChecked());
    EXPECT_NE(gShowNames, kTrue);
    EXPECT_EQ(Child<PictureArea>(w, "pctCood")->image(), before);
}

// A teacher who opens 編集 after a move only to read the coordinates, and cancels, keeps the
// move: the figure, the picture and the panel as before, and no entry in the history.
TEST(EditButton, CancelAfterAMoveKeepsTheMovedFigureAndMakesNoEntry)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<ClickableImage>(w, "imgIdou")->Click();
    const Figure moved = CurrentFigure();
    // The test would prove nothing if the move had left the figure as saved: going back to the
    // saved figure and going back to the moved one would look the same.
    ASSERT_NE(moved, SavedFigure());
    const QImage picture = Child<PictureArea>(w, "pctCood")->image().copy();
    const QImage panel = Child<PictureArea>(w, "pctShiki")->image().copy();
    const int entries = w.History().count();
    SetModalDriver([](QDialog& d) {
        auto& e = static_cast<frmEdit&>(d);
        // Two edits are made before Cancel, a new x of 9 for A and an added vertex, so both a
        // changed value and a changed count have to be undone.
        Child<QListWidget>(d, "lstChouten")->setCurrentRow(0);
        SetText(d, "TextX", "9");
        e.cmdDainyu_Click();
        e.cmdApend_Click();
        Click(d, "cmdCancel");
    });
    w.cmdChouten_Click();
    EXPECT_STREQ(ResultText(gEditResult), "cancel");
    // Cancel goes back to the figure as it was when the dialog opened, not to the last saved one,
    // which would lose the move.
    EXPECT_EQ(CurrentFigure(), moved);
    EXPECT_EQ(w.History().count(), entries);
    EXPECT_EQ(Child<PictureArea>(w, "pctCood")->image(), picture);
    EXPECT_EQ(Child<PictureArea>(w, "pctShiki")->image(), panel);
}

} // namespace
