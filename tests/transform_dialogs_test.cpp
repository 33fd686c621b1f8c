/*
 * Drives the dialogs for translation, rotation, scaling and reflection through the main window and
 * checks what they store and apply. A test installs a driver, calls a command of the main window,
 * and the driver fills in and presses the controls of the dialog that opens. The results are then
 * read from the global transformation values, the vertices in gChouten and the text of the formula
 * panel. The later tests cover the keyboard: Enter, Esc, Tab, the arrow keys and where the focus
 * lands, partly on windows shown directly without a driver.
 */
#include "display/formula_panel.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "scene/figure_render.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmIdou.h"
#include "ui/dialogs/frmRotate.h"
#include "ui/dialogs/frmScale.h"
#include "ui/dialogs/frmTaisho.h"
#include "ui/main/frmMain.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A main window on a library-less start with one triangle shown.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // The scope ends before the test body, so a test can set up its own message boxes and
            // count just the messages it causes.
            ScriptedMessageBoxes quiet; // the missing library
            w.Start();
        }
        // A is (1, 2), B (3, 2) and C (1, 4), with z left at 0. Most tests follow vertex A, which
        // is gChouten[0].
        SetFigure({{1, 2}, {3, 2}, {1, 4}}, "A-B-C-A");
    }
    // Must be called before the command that opens the dialog; TestEnv's destructor removes the
    // driver again.
    void Drive(std::function<void(QDialog&)> driver) { SetModalDriver(std::move(driver)); }

    // Declared before the main window, so the program state is set up first and outlives the
    // window.
    TestEnv env;
    frmMain w;
};

// A control's expected place in fifteenths of a pixel, relative to its parent.
struct Geometry {
    const char* name;
    int left, top, width, height;
};

void ExpectLayout(QWidget& d, std::initializer_list<Geometry> rows)
{
    for (const Geometry& g : rows) {
        QWidget* c = Child<QWidget>(d, g.name);
        // Child reports a missing control but still returns null, so the test stops here before
        // using it.
        ASSERT_NE(c, nullptr);
        // For optXjiku, 360, 120, 1335 and 375 become a rectangle at (24, 8) of 89 by 25 pixels.
        EXPECT_EQ(c->geometry(), QRect(g.left / 15, g.top / 15, g.width / 15, g.height / 15))
            << g.name;
    }
}

TEST_F(DialogTest, TranslationDialogLayout)
{
    frmIdou d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("平行移動"));
    EXPECT_EQ(d.size(), QSize(237, 241));
    EXPECT_EQ(d.pos(), QPoint(0, 66));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    ExpectLayout(d, {{"optXjiku", 360, 120, 1335, 375},
                     {"optYjiku", 360, 720, 1335, 375},
                     {"optZjiku", 360, 1320, 1335, 375},
                     {"Label1", 240, 1920, 735, 255},
                     {"txtKyori", 240, 2160, 1335, 405},
                     {"Label6", 240, 2760, 615, 255},
                     {"txtICount", 240, 3000, 1335, 405},
                     {"cmdCancel", 2040, 600, 1335, 615},
                     {"cmdSettei", 2040, 1440, 1335, 615},
                     {"cmdOK", 2040, 2400, 1335, 615}});
    EXPECT_EQ(Child<QLineEdit>(d, "txtKyori")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtICount")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Child<QRadioButton>(d, "optXjiku")->isChecked());
    // The walk starts at txtKyori and ends with the last name, so the option buttons are not
    // covered here; the Tab tests further down do that.
    ExpectTabOrder(d, {"txtKyori", "txtICount", "cmdOK", "cmdSettei", "cmdCancel"});
}

TEST_F(DialogTest, AZeroTranslationTwiceShowsItsMessageTwice)
{
    ScriptedMessageBoxes boxes;
    Drive([](QDialog& d) {
        SetText(d, "txtKyori", "0");
        // The zero move is reported at each step and not once for the command, so a count of 2
        // gives two boxes.
        SetText(d, "txtICount", "2");
        Click(d, "cmdOK");
    });
    w.cmdIdou_Click();
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("移動量が x=0,y=0,z=0 です。")));
    EXPECT_EQ(gChouten[0].x, 1);
}

TEST_F(DialogTest, TranslationAlongYAndThreeStepsLeaveOneReport)
{
    // A value left from an earlier translation: choosing the y axis has to set x back to 0, not
    // just fill in y.
    gIdouX = 5;
    Drive([](QDialog& d) {
        Child<QRadioButton>(d, "optYjiku")->click();
        SetText(d, "txtKyori", "2.5");
        SetText(d, "txtICount", "3");
        Click(d, "cmdOK");
    });
    w.cmdIdou_Click();
    EXPECT_EQ(FormatXYZ(gIdouX, gIdouY, gIdouZ), QStringLiteral("( 0, 2.5, 0)"));
    // Three steps of 2.5 from y = 2 end at 9.5, while the stored vector and the single panel line
    // keep the 2.5 of one step.
    EXPECT_EQ(gChouten[0].y, 9.5f);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 0, 2.5, 0)"));
    const QImage& img = Child<PictureArea>(w, "pctCood")->image();
    // The origin lies at pixel (160, 160) and a unit is 16 pixels, so A at x = 1 is in column 176.
    // The heights 4.5, 7 and 9.5 fall in rows 88, 48 and 8. The check asks for a pixel that is not
    // white, whatever its colour.
    for (float y : {4.5f, 7.0f, 9.5f}) // the three positions of vertex A stay visible
        EXPECT_FALSE(IsColour(img, 16 + 160, int(160 - 16 * y), qRgb(255, 255, 255))) << y;
}

TEST_F(DialogTest, TranslationAlongZMovesOnlyZ)
{
    Drive([](QDialog& d) {
        Child<QRadioButton>(d, "optZjiku")->click();
        SetText(d, "txtKyori", "2.5");
        SetText(d, "txtICount", "1");
        Click(d, "cmdOK");
    });
    w.cmdIdou_Click();
    EXPECT_EQ(FormatXYZ(gIdouX, gIdouY, gIdouZ), QStringLiteral("( 0, 0, 2.5)"));
    // Starting from z = 0, one step moves A to z = 2.5 and leaves x and y as they were.
    EXPECT_EQ(FormatXYZ(gChouten[0].x, gChouten[0].y, gChouten[0].z),
              QStringLiteral("( 1, 2, 2.5)"));
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 0, 0, 2.5)"));
}

// A count as typed, the value stored for it and the number of steps carried out.
struct CountRow {
    const char* text;
    float stored; // kept unrounded
    int steps; // rounded when used, halves to the even neighbour
};

TEST_F(DialogTest, TranslationAndRotationCountsAreRoundedWhenUsed)
{
    // 3.5 and 2.5 are both halves and go to 4 and 2; rounding halves up would give 3 for the
    // second. 2.6 and 1.4 show the plain cases on either side.
    const CountRow rows[] = {
        {"3.5", 3.5f, 4}, {"2.5", 2.5f, 2}, {"2.6", 2.6f, 3}, {"1.4", 1.4f, 1}};
    int drawings = 0;
    // The observer holds a reference to the local counter, so it has to be removed before this
    // test returns.
    SetDrawObserver([&] { ++drawings; });
    for (const CountRow& r : rows) {
        SCOPED_TRACE(r.text);
        // Without a fresh figure, the moves and turns of the row before would add to this one.
        SetFigure({{1, 2}, {3, 2}, {1, 4}}, "A-B-C-A");
        drawings = 0;
        Drive([&](QDialog& d) {
            SetText(d, "txtKyori", "1");
            SetText(d, "txtICount", QString::fromLatin1(r.text));
            Click(d, "cmdOK");
        });
        w.cmdIdou_Click();
        EXPECT_EQ(gIdouCount, r.stored);
        // Each step moves by 1, so the distance from x = 1 is the number of steps; the drawings
        // count the same steps independently.
        EXPECT_EQ(gChouten[0].x, 1 + r.steps);
        EXPECT_EQ(drawings, r.steps);

        drawings = 0;
        Drive([&](QDialog& d) {
            SetText(d, "txtAngle", "90");
            SetText(d, "txtRCount", QString::fromLatin1(r.text));
            Click(d, "cmdOK");
        });
        w.cmdRotate_Click();
        EXPECT_EQ(gRotateCount, r.stored);
        EXPECT_EQ(drawings, r.steps);
    }
    SetDrawObserver(nullptr);
}

TEST_F(DialogTest, LettersInTheDistanceBoxStoreZeroWithOK)
{
    ScriptedMessageBoxes boxes;
    frmIdou* dialog = nullptr;
    Drive([&](QDialog& d) {
        // The pointer is read after the command has returned, which relies on the main window
        // keeping its dialog after it closes.
        dialog = static_cast<frmIdou*>(&d);
        SetText(d, "txtKyori", "abc");
        Click(d, "cmdOK");
    });
    w.cmdIdou_Click();
    ASSERT_NE(dialog, nullptr);
    // Text that is not a number reads as 0 and does not stop the dialog, which still closes with
    // OK. The zero move is then reported once, for the single step.
    EXPECT_STREQ(ResultText(dialog->Tag), "OK");
    EXPECT_EQ(FormatXYZ(gIdouX, gIdouY, gIdouZ), QStringLiteral("( 0, 0, 0)"));
    EXPECT_EQ(boxes.Texts().size(), 1);
}

TEST_F(DialogTest, ScalingCountsRoundHalvesToEven)
{
    // Unlike the translation and rotation counts, this one is rounded when stored. Values too
    // large are held at 32767, the top of a signed 16-bit integer, and a negative count is kept.
    for (auto [text, count] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"-5", -5},
                               std::pair{"40000", 32767}, std::pair{"1e10", 32767}}) {
        Drive([text](QDialog& d) {
            SetText(d, "txtScount", QString::fromLatin1(text));
            Click(d, "cmdSettei");
        });
        w.cmdScale_Click();
        EXPECT_EQ(gScaleCount, count) << text;
    }
    EXPECT_EQ(gChouten[0].x, 1); // 設定 only stores
}

TEST_F(DialogTest, ScalingDialogKeepsItsTextsAfterCancel)
{
    Drive([](QDialog& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtBairitsu")->text(), QStringLiteral("0.8"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtScount")->text(), QStringLiteral("1"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("拡大・縮小"));
        // Cancel must leave the stored values alone but keep the typed texts, which the second
        // opening then finds and applies.
        SetText(d, "txtBairitsu", "3");
        SetText(d, "txtScount", "7");
        Click(d, "cmdCancel");
    });
    w.cmdScale_Click();
    EXPECT_EQ(gScaleX, 0.8f);
    // The box showed 1 from the start, but the stored count is still 0 because neither OK nor the
    // set button has been pressed.
    EXPECT_EQ(gScaleCount, 0);
    Drive([](QDialog& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtBairitsu")->text(), QStringLiteral("3"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtScount")->text(), QStringLiteral("7"));
        Click(d, "cmdOK");
    });
    w.cmdScale_Click();
    // A factor of 3 applied seven times gives 3^7 = 2187, and A started at x = 1. The panel
    // reports the factor of one step.
    EXPECT_EQ(gChouten[0].x, 1 * 2187.0f);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("拡大縮小( 3, 3, 3)"));
}

TEST_F(DialogTest, RotationSetThenTheIconAppliesIt)
{
    Drive([](QDialog& d) {
        // The z axis is chosen at the start, so the vector boxes are closed to typing and just
        // show its unit vector.
        EXPECT_FALSE(Child<QLineEdit>(d, "txtValueX")->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(d, "txtValueZ")->text(), QStringLiteral("1"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtAngle")->text(), QStringLiteral(" 30"));
        Child<QRadioButton>(d, "optXjiku")->click();
        // Choosing another axis rewrites the boxes at once: x becomes 1 and z falls back to 0.
        EXPECT_EQ(Child<QLineEdit>(d, "txtValueX")->text(), QStringLiteral("1"));
        EXPECT_EQ(Child<QLineEdit>(d, "txtValueZ")->text(), QStringLiteral("0"));
        Child<QRadioButton>(d, "optZjiku")->click();
        SetText(d, "txtAngle", "90");
        SetText(d, "txtRCount", "2");
        Click(d, "cmdSettei");
    });
    w.cmdRotate_Click();
    // The set button stores the rotation without carrying it out, so A has not moved yet.
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gRotateAngle, 90);
    // The icon applies the stored rotation without opening the dialog. Two turns of 90 degrees
    // about z take (1, 2) to (-1, -2), and the panel names the angle of one step.
    Child<ClickableImage>(w, "imgRotate")->Click();
    // Compared with a tolerance, since sines and cosines in floating point leave a small error.
    EXPECT_NEAR(gChouten[0].x, -1, 1e-5);
    EXPECT_NEAR(gChouten[0].y, -2, 1e-5);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("回転移動( 0, 0, 1)  90°"));
}

TEST_F(DialogTest, RotationXAxisStoresTheUnitVector)
{
    Drive([](QDialog& d) {
        ExpectLayout(d, {{"txtValueX", 1800, 120, 1335, 405},
                         {"txtAngle", 240, 2280, 1335, 405},
                         {"cmdOK", 1800, 2880, 1335, 615}});
        Child<QRadioButton>(d, "optXjiku")->click();
        // The angle box is not touched, so its starting value of 30 degrees appears in the panel.
        Click(d, "cmdOK");
    });
    w.cmdRotate_Click();
    EXPECT_EQ(FormatXYZ(gRotateX, gRotateY, gRotateZ), QStringLiteral("( 1, 0, 0)"));
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("回転移動( 1, 0, 0)  30°"));
}

// An option, the z of the first vertex, the place this vertex must go to, and the axis stored and
// reported.
struct ReflectRow {
    const char* option;
    float z0; // the first vertex is (1, 2, z0)
    float x, y, z;
    const char* axis;
};

TEST_F(DialogTest, ReflectionChoicesOnAFlatAndASolidFigure)
{
    // Flat, the z half-turn and the origin look alike; only a z other than 0 tells them apart.
    const ReflectRow rows[] = {
        {"optXjiku", 0, 1, -2, 0, "( 1, 0, 0)"},  {"optYjiku", 0, -1, 2, 0, "( 0, 1, 0)"},
        {"optZjiku", 0, -1, -2, 0, "( 0, 0, 1)"}, {"optGenten", 0, -1, -2, 0, "( 0, 0, 1)"},
        {"optXjiku", 3, 1, -2, -3, "( 1, 0, 0)"}, {"optYjiku", 3, -1, 2, -3, "( 0, 1, 0)"},
        {"optZjiku", 3, -1, -2, 3, "( 0, 0, 1)"}, {"optGenten", 3, -1, -2, -3, "( 0, 0, 1)"}};
    for (const ReflectRow& r : rows) {
        SCOPED_TRACE(std::string(r.option) + (r.z0 != 0 ? " solid" : " flat"));
        // Each row starts from the same figure; the other two vertices stay at z = 0.
        SetFigure({{1, 2, r.z0}, {3, 2}, {1, 4}}, "A-B-C-A");
        Drive([&](QDialog& d) {
            Child<QRadioButton>(d, r.option)->click();
            // This dialog's button is named cmdOk, not cmdOK as in the others, and lookup by
            // object name is case sensitive.
            Click(d, "cmdOk");
        });
        w.cmdTaisho_Click();
        // An axis keeps its own coordinate and negates the other two, so about x (1, 2, 3) goes to
        // (1, -2, -3). The origin negates all three, giving (-1, -2, -3), yet it stores and
        // reports the same axis as the z option.
        EXPECT_EQ(gChouten[0].x, r.x);
        EXPECT_EQ(gChouten[0].y, r.y);
        EXPECT_EQ(gChouten[0].z, r.z);
        EXPECT_EQ(FormatXYZ(gTaishoX, gTaishoY, gTaishoZ), QString::fromLatin1(r.axis));
        EXPECT_EQ(FormulaPanelText(), QStringLiteral("対称移動") + QString::fromLatin1(r.axis));
    }
}

TEST_F(DialogTest, OriginWithSetStoresNothing)
{
    // A y axis set beforehand, so that a store by mistake would show; optGenten has no axis of its
    // own to put there.
    gTaishoX = 0;
    gTaishoY = 1;
    gTaishoZ = 0;
    Drive([](QDialog& d) {
        Child<QRadioButton>(d, "optGenten")->click();
        Click(d, "cmdSettei");
    });
    w.cmdTaisho_Click();
    EXPECT_EQ(FormatXYZ(gTaishoX, gTaishoY, gTaishoZ), QStringLiteral("( 0, 1, 0)"));
    EXPECT_EQ(gChouten[0].x, 1);
}

TEST_F(DialogTest, AFreeZeroAxisIsRefusedAndCancels)
{
    ScriptedMessageBoxes boxes;
    frmTaisho* dialog = nullptr;
    Drive([&](QDialog& d) {
        dialog = static_cast<frmTaisho*>(&d);
        Child<QRadioButton>(d, "optFree")->click();
        // The component boxes open for typing once the free axis is chosen.
        EXPECT_TRUE(Child<QLineEdit>(d, "Text1")->isEnabled());
        for (const char* b : {"Text1", "Text2", "Text3"}) SetText(d, b, "0");
        Click(d, "cmdOk");
    });
    ClearFormulaPanel();
    // A line printed beforehand proves that the refused reflection neither adds to the panel nor
    // erases it.
    PrintLine("before");
    w.cmdTaisho_Click();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("軸ベクトルが不正です。")});
    // OK was pressed, but the dialog turns its own result into a cancel, so the figure stays. The
    // zero axis has been stored all the same.
    EXPECT_STREQ(ResultText(dialog->Tag), "cancel");
    EXPECT_EQ(FormatXYZ(gTaishoX, gTaishoY, gTaishoZ), QStringLiteral("( 0, 0, 0)"));
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("before"));
}

TEST_F(DialogTest, AFreeZAxisMatchesTheZChoice)
{
    Drive([](QDialog& d) {
        Child<QRadioButton>(d, "optFree")->click();
        SetText(d, "Text1", "0");
        SetText(d, "Text2", "0");
        SetText(d, "Text3", "1");
        Click(d, "cmdOk");
    });
    w.cmdTaisho_Click();
    // The z option is compared exactly above, while an axis typed in freely is allowed a small
    // rounding error.
    EXPECT_NEAR(gChouten[0].x, -1, 1e-6);
    EXPECT_NEAR(gChouten[0].y, -2, 1e-6);
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesIt)
{
    Drive([](QDialog& d) {
        auto* ok = Child<QPushButton>(d, "cmdOK");
        ok->setFocus();
        // The key goes to the button itself, and the dialog must close within the key press,
        // before the driver returns.
        QTest::keyClick(ok, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    w.cmdIdou_Click();
    // The starting values are a distance of 1 along x in one step, so A goes from 1 to 2.
    EXPECT_EQ(gChouten[0].x, 2);
}

TEST_F(DialogTest, KeyboardRulesOfTheDialogs)
{
    Drive([](QDialog& d) {
        auto* kyori = Child<QLineEdit>(d, "txtKyori");
        auto* count = Child<QLineEdit>(d, "txtICount");
        kyori->setFocus();
        // Lets pending focus events run before the selection is read.
        QApplication::processEvents();
        EXPECT_EQ(kyori->selectedText(), QStringLiteral("1"));
        // Enter in a box moves on to the next one and selects its text; it does not press OK.
        QTest::keyClick(kyori, Qt::Key_Return);
        EXPECT_TRUE(count->hasFocus());
        EXPECT_EQ(count->selectedText(), QStringLiteral("1"));
        // The old text is selected, so the 4 replaces the 1 and does not follow it.
        QTest::keyClicks(count, "4");
        // Esc in a box just moves the focus to the cancel button, and a second Esc on that button
        // does not close the dialog either.
        QTest::keyClick(count, Qt::Key_Escape);
        EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(Child<QPushButton>(d, "cmdCancel"), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        count->setFocus();
        // From the last box Enter goes to the OK button without pressing it, so the typed 4 stays
        // in place.
        QTest::keyClick(count, Qt::Key_Return);
        EXPECT_TRUE(Child<QPushButton>(d, "cmdOK")->hasFocus());
        EXPECT_EQ(count->text(), QStringLiteral("4"));
        auto* option = Child<QRadioButton>(d, "optYjiku");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()); // no default button
        d.close(); // the window system closes it: counts as キャンセル
    });
    w.cmdIdou_Click();
    // Closing the window discards the typed 4: the count keeps its starting value of 0 and the
    // figure does not move.
    EXPECT_EQ(gIdouCount, 0);
    EXPECT_EQ(gChouten[0].x, 1);
}

// The option buttons that one round of Tab presses, from the window's focus, gives the focus to.
QStringList OptionsReachedByTab(QWidget& window)
{
    // Where the round starts is not entered in seen, so an option that has the focus at the start
    // is counted when Tab comes back to it. The round ends at the first control met twice, or when
    // the focus is lost or leaves the window; the limit of 100 stops a round that does none of
    // these.
    QStringList reached;
    QList<QWidget*> seen;
    for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || seen.contains(now) || !window.isAncestorOf(now)) break;
        seen << now;
        if (qobject_cast<QRadioButton*>(now)) reached << now->objectName();
    }
    // Sorted like the result of ChosenOptions, so the two can be compared whatever the order of
    // the controls.
    reached.sort();
    return reached;
}

// The names of the checked options of a window, one for each group that has a choice.
QStringList ChosenOptions(QWidget& window)
{
    QStringList chosen;
    for (QRadioButton* o : window.findChildren<QRadioButton*>())
        if (o->isChecked()) chosen << o->objectName();
    chosen.sort();
    return chosen;
}

// Tab reaches each option group at its chosen option only, in every window, whichever is chosen.
TEST_F(DialogTest, TabEntersEachOptionGroupAtItsChosenOption)
{
    frmIdou idou;
    frmRotate rotate;
    frmTaisho taisho;
    struct Row {
        const char* name;
        QWidget* window;
        QStringList chosenAtStart;
    };
    for (const Row& r :
         {Row{"translation", &idou, {"optXjiku"}}, Row{"rotation", &rotate, {"optZjiku"}},
          Row{"reflection", &taisho, {"optXjiku"}},
          Row{"main_window", &w, {"opt3D", "optMaruOn", "optNameOff", "optNotClear"}}}) {
        // Key presses are sent to the application's focus widget, so the window has to be active
        // first.
        ShowActive(*r.window);
        EXPECT_EQ(ChosenOptions(*r.window), r.chosenAtStart) << r.name;
        EXPECT_EQ(OptionsReachedByTab(*r.window), r.chosenAtStart) << r.name;
        for (QRadioButton* o : r.window->findChildren<QRadioButton*>()) {
            // The click runs the option's handler, which may move the focus to a text box. The
            // focus is put back on the option afterwards, so the round starts from the option just
            // chosen.
            o->click();
            o->setFocus(Qt::MouseFocusReason); // as the mouse gives it
            EXPECT_EQ(OptionsReachedByTab(*r.window), ChosenOptions(*r.window))
                << r.name << " " << o->objectName().toStdString();
        }
        // Makes room for the next window to become active and take the focus.
        r.window->hide();
    }
}

// Undo puts the display mode back without the options' signals; Tab still finds its choice.
TEST(OptionGroups, TabFindsTheChoiceThatUndoPutBack)
{
    // The shipped data is needed here, as the test picks a figure from the library list by its
    // row.
    TestEnv env(true);
    frmMain w;
    {
        ScriptedMessageBoxes quiet;
        w.Start(); // the flag, in the plane
    }
    ShowActive(w);
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6); // the cube, in space
    ASSERT_TRUE(Child<QRadioButton>(w, "opt3D")->isChecked());
    // Takes back the choice of the cube and with it the switch to space.
    w.Undo();
    ASSERT_TRUE(Child<QRadioButton>(w, "opt2D")->isChecked());
    // Starts the round outside the option groups, so Tab has to find its own way into each of
    // them.
    Child<QPushButton>(w, "cmdEnd")->setFocus();
    EXPECT_EQ(OptionsReachedByTab(w),
              (QStringList{"opt2D", "optMaruOn", "optNameOff", "optNotClear"}));
}

// An arrow key moves the choice within the group, as a click does; Tab leaves the group.
TEST_F(DialogTest, ArrowsMoveTheChoiceInsideTheGroup)
{
    frmRotate d;
    ShowActive(d);
    auto* ok = Child<QPushButton>(d, "cmdOK");
    ok->setFocus();
    // Tab wraps from the OK button into the axis group and lands on z, the choice at the start.
    QTest::keyClick(ok, Qt::Key_Tab);
    auto* z = Child<QRadioButton>(d, "optZjiku");
    EXPECT_TRUE(z->hasFocus());
    // Up moves from z to y and chooses it in the same step. The 1 in the y box shows that the
    // option's handler ran as for a click.
    QTest::keyClick(z, Qt::Key_Up);
    auto* y = Child<QRadioButton>(d, "optYjiku");
    EXPECT_TRUE(y->hasFocus());
    EXPECT_TRUE(y->isChecked());
    EXPECT_EQ(Child<QLineEdit>(d, "txtValueY")->text(), QStringLiteral("1"));
    QTest::keyClick(y, Qt::Key_Tab);
    EXPECT_TRUE(Child<QLineEdit>(d, "txtAngle")->hasFocus());
    // Going backwards enters the group at the new choice y, not at z where it was first entered.
    QTest::keyClick(Child<QLineEdit>(d, "txtAngle"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(y->hasFocus());
}

// A choice made with the arrow keys moves the focus where the option's handler puts it, as a click
// does: the translation's distance box, the free axis's first component.
TEST_F(DialogTest, AnArrowKeyChoiceMovesTheFocusAsAClickDoes)
{
    frmIdou idou;
    frmTaisho taisho;
    struct Row {
        const char* name;
        QWidget* window;
        const char* from;
        int downs;
        const char* chosen;
        const char* focus;
    };
    // Both groups start at optXjiku: one Down reaches optYjiku, four reach optFree. The start
    // button is the one from which a single Tab enters the group.
    for (const Row& r : {Row{"translation_y", &idou, "cmdCancel", 1, "optYjiku", "txtKyori"},
                         Row{"reflection_free", &taisho, "cmdOk", 4, "optFree", "Text1"}}) {
        ShowActive(*r.window);
        auto* from = Child<QPushButton>(*r.window, r.from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        // The focus moves with each press, so the widget that gets the key is looked up anew each
        // time.
        for (int i = 0; i < r.downs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Lets a focus change that is still queued take effect before it is checked.
        QApplication::processEvents();
        EXPECT_TRUE(Child<QRadioButton>(*r.window, r.chosen)->isChecked()) << r.name;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << r.name;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(r.focus))
            << r.name;
        r.window->hide();
    }
}

// A command of the main window that opens a dialog, and the control that must have the focus when
// it does.
struct Reopening {
    const char* name;
    void (frmMain::*command)();
    const char* firstFocus;
};

void PrintTo(const Reopening& row, std::ostream* os) { *os << row.name; }

// Adds the parameter through WithParamInterface, because DialogTest already derives from Test and
// TestWithParam would bring in a second Test base.
class ReopenedDialog : public DialogTest, public ::testing::WithParamInterface<Reopening> {};

TEST_P(ReopenedDialog, TakesTheFocusWhereTheFirstOpeningDidAndKeepsItsText)
{
    const char* first = GetParam().firstFocus;
    // First opening: notes the focus, types if it is on a text box, then leaves through the set
    // button. The reflection row starts on a button, so nothing is typed there.
    Drive([first](QDialog& d) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(first));
        if (auto* box = qobject_cast<QLineEdit*>(focus)) QTest::keyClicks(box, "2");
        auto* settei = Child<QPushButton>(d, "cmdSettei");
        settei->setFocus();
        // Leaves the focus on the set button as the dialog closes, so the second opening has to
        // move it back to the first control by itself.
        QTest::keyClick(settei, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    (w.*GetParam().command)();
    // Second opening: the typed 2 replaced the old text because that was selected, and it must now
    // be there again and be selected as a whole.
    Drive([first](QDialog&) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(first));
        if (auto* box = qobject_cast<QLineEdit*>(focus)) {
            EXPECT_EQ(box->text(), QStringLiteral("2"));
            EXPECT_EQ(box->selectedText(), QStringLiteral("2"));
        }
    });
    (w.*GetParam().command)();
}

// Each row runs the same two openings against another dialog; the last one expects the cancel
// button and so checks the focus alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ReopenedDialog,
    ::testing::Values(Reopening{"translation", &frmMain::cmdIdou_Click, "txtKyori"},
                      Reopening{"rotation", &frmMain::cmdRotate_Click, "txtAngle"},
                      Reopening{"scaling", &frmMain::cmdScale_Click, "txtBairitsu"},
                      Reopening{"reflection", &frmMain::cmdTaisho_Click, "cmdCancel"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
