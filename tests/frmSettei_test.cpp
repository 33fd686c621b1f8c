/*
 * Checks the composite dialog, which edits the stored transformation values, a command string of
 * letters and a repeat count, and can then run the sequence on the figure. The dialog fills its
 * fields from shared globals when it opens; cmdSettei stores them, cmdOK stores and runs them, and
 * cmdCancel leaves the globals alone. Tests either build the dialog directly to look at it, or
 * install a modal driver and call cmdFukugou_Click, which returns once the driver has closed the
 * dialog. The last test compares label alignment across all the transformation and file dialogs.
 */
#include "ui/dialogs/frmSettei.h"

#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "geometry/lesson_moves.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/dialogs/frmIdou.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmRotate.h"
#include "ui/dialogs/frmSave.h"
#include "ui/dialogs/frmScale.h"
#include "ui/dialogs/frmTaisho.h"
#include "ui/main/frmMain.h"
#include "view/display_state.h"
#include "widgets/modal.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test a started main window and a figure of one vertex, A at (1, 0), simple enough to
// follow a transformation by hand.
class SetteiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // The environment has no library, so Start reports the missing index. The script takes
            // that message and ends with its block, before the test body begins.
            ScriptedMessageBoxes quiet;
            w.Start();
        }
        SetFigure({{1, 0}}, "A");
    }
    // Declared before the window, so it is built first and destroyed last; the window needs it for
    // as long as it lives.
    TestEnv env;
    frmMain w;
};

// Labels have no click method of their own, so this sends a real mouse click to the middle of the
// label.
void ClickLabel(QWidget& d, const char* name)
{
    QLabel* l = Child<QLabel>(d, name);
    QTest::mouseClick(l, Qt::LeftButton);
}

TEST_F(SetteiTest, OpensWithTheSharedValues)
{
    // The globals are set before the dialog is built, because that is when its fields are filled.
    gScaleX = gScaleY = gScaleZ = 0.8f;
    gCmd = u"TRx";
    gNrepeat = 3;
    frmSettei d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("定数設定"));
    EXPECT_EQ(d.size(), QSize(483, 359));
    for (const char* b : {"Text7", "Text8", "Text9"})
        EXPECT_EQ(Child<QLineEdit>(d, b)->text(), QStringLiteral(" .8"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("TRx"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtNrepeat")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtRAngle")->text(), QStringLiteral(" 30"));
    EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Child<QLineEdit>(d, "Text1")->geometry(), QRect(120, 8, 121, 27));
    EXPECT_EQ(Child<QLineEdit>(d, "TextA")->geometry(), QRect(288, 56, 89, 27));
    EXPECT_EQ(Child<QLabel>(d, "lblCmdI")->text(), QStringLiteral("平行移動［Ｔ］"));
    EXPECT_EQ(Child<QLabel>(d, "lblCMDTaisho")->text(), QStringLiteral("対称移動  [Ｉ]"));
    EXPECT_EQ(Child<QLabel>(d, "lblCmdR")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Child<QLabel>(d, "lblIdouL")->palette().color(QPalette::Window), QColor(0, 128, 0));
}

// Every control of the dialog at 100 %: its rectangle in twips (15 to a pixel), its caption's
// alignment when it is a label, its background when it has one.
TEST_F(SetteiTest, EveryControlStandsWhereItsLayoutPutsIt)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop,
                        centred = Qt::AlignHCenter | Qt::AlignTop;
    // A default-constructed QColor is invalid, which marks the rows whose background is not
    // checked.
    const QColor none, magenta(255, 0, 255);
    const struct {
        const char* name;
        QRect twips;
        Qt::Alignment alignment; // labels only
        QColor background;
    } rows[] = {
        {"lblIdouL", {120, 120, 1095, 375}, centred, QColor(0, 128, 0)},
        {"lblRotateL", {120, 1800, 1215, 375}, centred, QColor(0, 128, 128)},
        {"lblScaleL", {120, 3720, 1215, 375}, centred, QColor(128, 128, 0)},
        {"Label5", {3840, 120, 1215, 375}, centred, QColor(128, 0, 0)},
        {"Label2", {3840, 3000, 1215, 375}, centred, QColor(0, 64, 64)},
        {"Label4_0", {1440, 120, 255, 375}, left, magenta},
        {"Label4_2", {1440, 1080, 255, 375}, left, magenta},
        {"Label4_5", {1440, 2760, 255, 375}, left, magenta},
        {"Label4_6", {3960, 840, 255, 375}, left, magenta},
        {"Label4_8", {3960, 2040, 255, 375}, left, magenta},
        {"Label4_9", {1440, 3720, 255, 375}, left, magenta},
        {"Label4_11", {1440, 4680, 255, 375}, left, magenta},
        {"Text1", {1800, 120, 1815, 405}, {}, none},
        {"Text2", {1800, 600, 1815, 405}, {}, none},
        {"Text3", {1800, 1080, 1815, 405}, {}, none},
        {"Text4", {1800, 1800, 1815, 405}, {}, none},
        {"Text5", {1800, 2280, 1815, 405}, {}, none},
        {"Text6", {1800, 2760, 1815, 405}, {}, none},
        {"Text7", {1800, 3720, 1815, 405}, {}, none},
        {"Text8", {1800, 4200, 1815, 405}, {}, none},
        {"Text9", {1800, 4680, 1815, 405}, {}, none},
        {"TextA", {4320, 840, 1335, 405}, {}, none},
        {"TextB", {4320, 1440, 1335, 405}, {}, none},
        {"TextC", {4320, 2040, 1335, 405}, {}, none},
        {"Label3", {120, 2640, 1215, 375}, left, none},
        {"txtRAngle", {120, 2880, 1215, 405}, {}, none},
        {"Label1", {3960, 3600, 615, 255}, centred, none},
        {"txtNrepeat", {3960, 3840, 1335, 405}, {}, none},
        {"Label6", {3960, 4440, 1335, 255}, left, none},
        {"txtCMD", {3960, 4680, 1335, 405}, {}, none},
        {"cmdCancel", {5760, 840, 1335, 495}, {}, none},
        {"cmdSettei", {5760, 1560, 1335, 495}, {}, none},
        {"cmdOK", {5760, 2280, 1335, 495}, {}, none},
        {"lblCmdI", {5400, 3360, 1695, 375}, centred, QColor(255, 255, 0)},
        {"lblCmdR", {5400, 3840, 1695, 375}, centred, QColor(255, 0, 0)},
        {"lblCmdS", {5400, 4320, 1695, 375}, centred, QColor(0, 255, 255)},
        {"lblCMDTaisho", {5400, 4800, 1695, 375}, left, QColor(128, 255, 128)},
    };
    frmSettei d;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* c = Child<QWidget>(d, r.name);
        const QRect& t = r.twips;
        // TextA, for example, at (4320, 840) and 1335 by 405 twips, must cover (288, 56), 89 by 27
        // pixels.
        EXPECT_EQ(c->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
        // The cast gives null for text boxes and buttons, so the empty alignment in their rows is
        // never compared.
        if (auto* l = qobject_cast<QLabel*>(c)) { EXPECT_EQ(l->alignment(), r.alignment); }
        if (r.background.isValid()) {
            // A child widget paints its palette's background only with this flag set; the right
            // palette colour alone would not show.
            EXPECT_TRUE(c->autoFillBackground());
            EXPECT_EQ(c->palette().color(QPalette::Window), r.background);
        }
    }
}

TEST_F(SetteiTest, CommandLabelsAppendLettersAndGroupLabelsDoNothing)
{
    frmSettei d;
    d.show();
    SetText(d, "txtCMD", "");
    // Clicking the same label twice must add its letter twice. The heading lblIdouL, clicked
    // between the others, adds nothing, which leaves TTRSI.
    ClickLabel(d, "lblCmdI");
    ClickLabel(d, "lblCmdI");
    ClickLabel(d, "lblCmdR");
    ClickLabel(d, "lblIdouL");
    ClickLabel(d, "lblCmdS");
    ClickLabel(d, "lblCMDTaisho");
    EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text(), QStringLiteral("TTRSI"));
}

TEST_F(SetteiTest, EnterRunsAlongTheParametersAndBack)
{
    // The walk is done from the driver, while the dialog is open, because hasFocus is true only in
    // the active window.
    SetModalDriver([](QDialog& d) {
        // The rotation angle sits between Text6 and Text7, and Text1 stands at both ends, so the
        // 14 names give 13 steps and the last one checks the way back to the start.
        const char* chain[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "txtRAngle",
                               "Text7", "Text8", "Text9", "TextA", "TextB", "TextC", "Text1"};
        Child<QLineEdit>(d, chain[0])->setFocus();
        for (int i = 0; i + 1 < 14; ++i) {
            QTest::keyClick(Child<QLineEdit>(d, chain[i]), Qt::Key_Return);
            EXPECT_TRUE(Child<QLineEdit>(d, chain[i + 1])->hasFocus()) << chain[i + 1];
        }
        auto* cmd = Child<QLineEdit>(d, "txtCMD");
        cmd->setFocus();
        QTest::keyClick(cmd, Qt::Key_Return);
        EXPECT_TRUE(Child<QPushButton>(d, "cmdOK")->hasFocus());
        // Escape would normally reject a QDialog. Here it just moves the focus to cmdCancel, and
        // the dialog stays open until that button is clicked.
        QTest::keyClick(Child<QLineEdit>(d, "txtNrepeat"), Qt::Key_Escape);
        EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
        EXPECT_TRUE(d.isVisible());
        Click(d, "cmdCancel");
    });
    w.cmdFukugou_Click();
    EXPECT_STREQ(ResultText(gSetteiResult), "cancel");
}

TEST_F(SetteiTest, CancelStoresNothing)
{
    SetModalDriver([](QDialog& d) {
        SetText(d, "Text1", "9");
        SetText(d, "txtCMD", "T");
        SetText(d, "txtNrepeat", "5");
        Click(d, "cmdCancel");
    });
    w.cmdFukugou_Click();
    EXPECT_EQ(gIdouX, 1);
    EXPECT_EQ(gCmd, QString());
    EXPECT_EQ(gNrepeat, 1);
    EXPECT_EQ(gChouten[0].x, 1);
    // The second opening must show the stored 1 and not the 9 typed before, so discarded input
    // does not linger in the fields.
    SetModalDriver([](QDialog& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), QStringLiteral(" 1"));
        Click(d, "cmdCancel");
    });
    w.cmdFukugou_Click();
}

TEST_F(SetteiTest, TabFollowsTheLayoutsOrder)
{
    frmSettei d;
    // Tab takes a different way from Enter: the angle box comes after Text9, not after Text6. The
    // first name is repeated at the end to check that the order closes into a ring.
    ExpectTabOrder(d, {"txtCMD", "txtNrepeat", "cmdCancel", "cmdSettei", "Text1", "Text2", "Text3",
                       "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "txtRAngle", "TextA",
                       "TextB", "TextC", "cmdOK", "txtCMD"});
}

TEST_F(SetteiTest, ALongCommandComesBackWhole)
{
    // A QLineEdit holds at most 32767 characters by default, so 40000 letters would be cut short
    // unless the dialog raises the limit. The letter added by the label then makes 40001.
    gCmd = std::u16string(40000, u'T');
    SetModalDriver([](QDialog& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "txtCMD")->text().size(), 40000);
        ClickLabel(d, "lblCmdR");
        Click(d, "cmdSettei");
    });
    w.cmdFukugou_Click();
    EXPECT_EQ(gCmd.size(), 40001);
    EXPECT_TRUE(gCmd == QString(40000, QLatin1Char('T')) + QStringLiteral("R"));
}

TEST_F(SetteiTest, SetStoresEverythingWithoutRunning)
{
    SetModalDriver([](QDialog& d) {
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                               "Text7", "Text8", "Text9", "TextA", "TextB", "TextC"};
        // Text1 gets 2, Text2 gets 3 and so on up to 13 in TextC. All values differ, so two
        // swapped fields would show in the four groups checked below.
        for (int i = 0; i < 12; ++i) SetText(d, boxes[i], QString::number(i + 2));
        SetText(d, "txtRAngle", "45");
        // A count with a fraction is accepted and rounded to a whole number: 3.5 becomes 4.
        SetText(d, "txtNrepeat", "3.5");
        SetText(d, "txtCMD", "t r");
        Click(d, "cmdSettei");
    });
    w.cmdFukugou_Click();
    EXPECT_STREQ(ResultText(gSetteiResult), "settei");
    EXPECT_EQ(gNrepeat, 4);
    EXPECT_EQ(gCmd, QStringLiteral("t r"));
    EXPECT_EQ(FormatXYZ(gIdouX, gIdouY, gIdouZ), QStringLiteral("( 2, 3, 4)"));
    EXPECT_EQ(FormatXYZ(gRotateX, gRotateY, gRotateZ), QStringLiteral("( 5, 6, 7)"));
    EXPECT_EQ(FormatXYZ(gScaleX, gScaleY, gScaleZ), QStringLiteral("( 8, 9, 10)"));
    EXPECT_EQ(FormatXYZ(gTaishoX, gTaishoY, gTaishoZ), QStringLiteral("( 11, 12, 13)"));
    EXPECT_EQ(gRotateAngle, 45);
    // The vertex has not moved although a command string was entered, so storing did not run it.
    EXPECT_EQ(gChouten[0].x, 1);
}

TEST_F(SetteiTest, OKRunsTheSequenceAndPrintsTheSummary)
{
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtCMD", "");
        ClickLabel(d, "lblCmdI");
        ClickLabel(d, "lblCmdR");
        // The angle and the count are typed without pressing cmdSettei, so cmdOK has to take over
        // the fields itself before it runs.
        SetText(d, "txtRAngle", "90");
        SetText(d, "txtNrepeat", "4");
        Click(d, "cmdOK");
    });
    w.cmdFukugou_Click();
    // One pass is a shift by 1 and a quarter turn, and four such passes come full circle. Counted
    // counterclockwise, (1, 0) goes to (0, 2), (-2, 1), (-1, -1) and back to (1, 0). The sine and
    // cosine are rounded, hence the tolerance.
    EXPECT_NEAR(gChouten[0].x, 1, 1e-5);
    EXPECT_NEAR(gChouten[0].y, 0, 1e-5);
    // Each step is listed once, not once for each of the four passes.
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)\n回転移動( 0, 0, 1)  90°"));
}

// The letters of the lessons' moves run their stored moves as in the 2D dialogs; V's summary line
// follows the buttons' own; a lower-case letter runs without one.
TEST_F(SetteiTest, TheLessonMovesLettersRunTheirStoredMoves)
{
    gDim = 2;
    // The moves must be stored before the sequence runs. V uses this translation by (0, 2) and p
    // the reflection in the point (1, 0): y = 2 becomes 2 * 0 - 2 = -2, while x = 1 stays.
    StoreLessonMove({VectorTranslation{0, 2, 0}, 1});
    StoreLessonMove({PointReflection{1, 0, 0}, 1});
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtCMD", "Vp");
        SetText(d, "txtNrepeat", "1");
        Click(d, "cmdOK");
    });
    w.cmdFukugou_Click();
    // (1, 0) → (1, 2) → (1, -2).
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gChouten[0].y, -2);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動(0, 2)"));
}

// A count that runs no pass changes nothing and draws nothing, so no summary follows the panel's
// title; a pass that ran prints it even when its steps failed.
TEST_F(SetteiTest, ACountThatRunsNoPassPrintsNoSummary)
{
    // One case: a label for failure messages, the text typed as the count, the text typed into all
    // three axis boxes, and the panel text expected afterwards.
    struct Row {
        const char* name;
        const char* count;
        const char* axis;
        QString panel;
    };
    // Read before the first run, as each expected text is this title, either alone or followed by
    // a summary line.
    const QString title = FormulaPanelText();
    for (const Row& r :
         {Row{"zero", "0", "1", title}, Row{"negative", "-2", "1", title},
          Row{"zero_after_blanks", "　０", "1", title},
          Row{"one_pass_failed", "1", "0", title + QStringLiteral("\n対称移動( 0, 0, 0)")}}) {
        // Takes the messages a failing step may show; without it they would go to whatever handler
        // was set before.
        ScriptedMessageBoxes boxes;
        SetModalDriver([&r](QDialog& d) {
            SetText(d, "txtCMD", "I");
            for (const char* b : {"TextA", "TextB", "TextC"}) SetText(d, b, r.axis);
            SetText(d, "txtNrepeat", r.count);
            Click(d, "cmdOK");
        });
        w.cmdFukugou_Click();
        EXPECT_EQ(FormulaPanelText(), r.panel) << r.name;
        EXPECT_EQ(gChouten[0].x, 1) << r.name;
    }
}

// Every caption and field label of every dialog, the composite dialog's "角度（度）" above its
// box among them, draws from the top of its box.
TEST(DialogLabels, CaptionsDrawFromTheTopOfTheirBox)
{
    TestEnv env;
    frmIdou idou;
    frmRotate rotate;
    frmScale scale;
    frmTaisho taisho;
    frmSettei settei;
    frmEdit edit;
    frmLoad load;
    frmSave save;
    for (QDialog* d : std::initializer_list<QDialog*>{&idou, &rotate, &scale, &taisho, &settei,
                                                      &edit, &load, &save}) {
        for (QLabel* l : d->findChildren<QLabel*>()) {
            // A label that shows a picture and no text is not a caption, so its alignment does not
            // matter here.
            if (l->text().isEmpty() && !l->pixmap().isNull()) continue;
            // The mask drops the horizontal part, which differs between labels: Label3 is
            // left-aligned and Label1 centred.
            EXPECT_EQ(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop)
                << d->objectName().toStdString() << " " << l->objectName().toStdString();
        }
    }
    QLabel* angle = Child<QLabel>(settei, "Label3");
    EXPECT_EQ(angle->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(Child<QLabel>(settei, "Label1")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace
