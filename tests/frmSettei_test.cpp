#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "number/number_text.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "widgets/modal.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/dialogs/frmIdou.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmRotate.h"
#include "ui/dialogs/frmSave.h"
#include "ui/dialogs/frmScale.h"
#include "ui/dialogs/frmSettei.h"
#include "ui/dialogs/frmTaisho.h"
#include "ui/main/frmMain.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SetteiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScriptedMessageBoxes quiet;
            w.Start();
        }
        SetFigure({{1, 0}}, "A");
    }
    TestEnv env;
    frmMain w;
};

void ClickLabel(QWidget& d, const char* name)
{
    QLabel* l = Child<QLabel>(d, name);
    QTest::mouseClick(l, Qt::LeftButton);
}

TEST_F(SetteiTest, OpensWithTheSharedValues)
{
    gScaleX = gScaleY = gScaleZ = 0.8f;
    gCmd = "TRx";
    gNrepeat = 3;
    frmSettei d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("定数設定"));
    EXPECT_EQ(d.size(), QSize(483, 359));
    for (const char* b : {"Text7", "Text8", "Text9"}) EXPECT_EQ(Child<QLineEdit>(d, b)->text(), QStringLiteral(" .8"));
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

TEST_F(SetteiTest, CommandLabelsAppendLettersAndGroupLabelsDoNothing)
{
    frmSettei d;
    d.show();
    SetText(d, "txtCMD", "");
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
    SetModalDriver([](QDialog& d) {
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
    SetModalDriver([](QDialog& d) {
        EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), QStringLiteral(" 1"));
        Click(d, "cmdCancel");
    });
    w.cmdFukugou_Click();
}

TEST_F(SetteiTest, SetStoresEverythingWithoutRunning)
{
    SetModalDriver([](QDialog& d) {
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                               "Text7", "Text8", "Text9", "TextA", "TextB", "TextC"};
        for (int i = 0; i < 12; ++i) SetText(d, boxes[i], QString::number(i + 2));
        SetText(d, "txtRAngle", "45");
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
    EXPECT_EQ(gChouten[0].x, 1);
}

TEST_F(SetteiTest, OKRunsTheSequenceAndPrintsTheSummary)
{
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtCMD", "");
        ClickLabel(d, "lblCmdI");
        ClickLabel(d, "lblCmdR");
        SetText(d, "txtRAngle", "90");
        SetText(d, "txtNrepeat", "4");
        Click(d, "cmdOK");
    });
    w.cmdFukugou_Click();
    EXPECT_NEAR(gChouten[0].x, 1, 1e-5);
    EXPECT_NEAR(gChouten[0].y, 0, 1e-5);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)\n回転移動( 0, 0, 1)  90°"));
}

// A count that runs no pass changes nothing and draws nothing, so no summary follows the panel's
// title; a pass that ran prints it even when its steps failed.
TEST_F(SetteiTest, ACountThatRunsNoPassPrintsNoSummary)
{
    struct Row {
        const char* name;
        const char* count;
        const char* axis;
        QString panel;
    };
    const QString title = FormulaPanelText();
    for (const Row& r : {Row{"zero", "0", "1", title}, Row{"negative", "-2", "1", title},
                         Row{"zero_after_blanks", "　０", "1", title},
                         Row{"one_pass_failed", "1", "0", title + QStringLiteral("\n対称移動( 0, 0, 0)")}}) {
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
            if (l->text().isEmpty() && !l->pixmap().isNull()) continue;
            EXPECT_EQ(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop)
                << d->objectName().toStdString() << " " << l->objectName().toStdString();
        }
    }
    QLabel* angle = Child<QLabel>(settei, "Label3");
    EXPECT_EQ(angle->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(Child<QLabel>(settei, "Label1")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace
