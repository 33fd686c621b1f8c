/*
 * Checks the help dialog's text from the bytes of usage.txt to its box: Shift-JIS decoding, line
 * ends unified to CR LF, the message that stands in for a missing file, and keys that move the
 * focus but leave the text alone. The dialog reads the file while it is built, so a test writes it
 * into its TestEnv before constructing frmHelp. One test opens the viewer through frmMain instead,
 * because there the chosen page has to outlast the closing.
 */
#include "ui/dialogs/frmHelp.h"

#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "widgets/modal.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Help, AMissingFileIsReportedInsideTheBox)
{
    TestEnv env;
    frmHelp d;
    EXPECT_EQ(d.HelpText(), env.PathOf("usage.txt") + QStringLiteral("がありません。"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("使　い　方"));
    EXPECT_EQ(d.size(), QSize(522, 318));
    EXPECT_EQ(d.pos(), QPoint(80, 53));
    EXPECT_EQ(Child<QPlainTextEdit>(d, "txtHelp")->geometry(), QRect(0, 0, 521, 289));
}

TEST(Help, EveryLineEndsWithCrLfAlsoTheLastOne)
{
    TestEnv env;
    env.WriteSjis("usage.txt", "一行目\n二行目");
    frmHelp d;
    EXPECT_EQ(d.HelpText(), QStringLiteral("一行目\r\n二行目\r\n"));
    // The edit box hands its line breaks back as a bare LF, so its text differs from HelpText in
    // the line ends alone.
    EXPECT_EQ(Child<QPlainTextEdit>(d, "txtHelp")->toPlainText(),
              QStringLiteral("一行目\n二行目\n"));
}

TEST(Help, AStrayByteShowsAsAReplacementCharacter)
{
    TestEnv env;
    // 88 EA is 一 in Shift-JIS, while 81 opens a two-byte character that CR cannot complete. The
    // lone byte becomes one replacement character, and the CR must survive as part of the line
    // end.
    env.WriteFile("usage.txt", QByteArray("\x88\xea\x81\r\nok"));
    frmHelp d;
    EXPECT_EQ(d.HelpText(), QStringLiteral("一") + QChar(QChar::ReplacementCharacter) +
                                QStringLiteral("\r\nok\r\n"));
}

TEST(Help, TheTextOfBytesInMemory)
{
    EXPECT_EQ(HelpTextOf(""), QString());
    EXPECT_EQ(HelpTextOf("a\r\n\x81\nb"), QStringLiteral("a\r\n") +
                                              QChar(QChar::ReplacementCharacter) +
                                              QStringLiteral("\r\nb\r\n"));
}

TEST(Help, TheViewerKeepsItsTextBetweenOpenings)
{
    TestEnv env(true);
    frmMain w;
    {
        ScriptedMessageBoxes quiet;
        w.Start();
    }
    SetModalDriver([](QDialog& d) {
        EXPECT_TRUE(static_cast<frmHelp&>(d).HelpText().startsWith(QStringLiteral("【はじめに】")));
        Click(d, "cmdLearn");
        Click(d, "cmdReturn");
    });
    w.cmdHelp_Click();
    // The second opening must show the page chosen in the first, 学習の仕方, before this driver clicks
    // anything.
    SetModalDriver([](QDialog& d) {
        EXPECT_TRUE(
            static_cast<frmHelp&>(d).HelpText().startsWith(QStringLiteral("【学習の仕方】")));
        Click(d, "cmdEditCW");
        EXPECT_TRUE(
            static_cast<frmHelp&>(d).HelpText().startsWith(QStringLiteral("【図形の編集】")));
        Click(d, "cmdReturn");
    });
    w.cmdHelp_Click();
}

TEST(Help, KeysCannotChangeTheTextAndEscapeGoesBack)
{
    TestEnv env;
    env.WriteSjis("usage.txt", "abc\n");
    frmHelp d;
    ShowActive(d);
    auto* box = Child<QPlainTextEdit>(d, "txtHelp");
    box->setFocus();
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("abc\n"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdReturn")->hasFocus());
    EXPECT_TRUE(d.isVisible());
}

TEST(Help, TabFollowsTheLayoutsOrder)
{
    TestEnv env;
    frmHelp d;
    ExpectTabOrder(d, {"cmdReturn", "txtHelp", "cmdUsage", "cmdLearn", "cmdEditCW", "cmdReturn"});
}

TEST(Help, TabLeavesTheTextBoxInTheTabOrder)
{
    TestEnv env;
    env.WriteSjis("usage.txt", "abc\n");
    frmHelp d;
    ShowActive(d);
    auto* box = Child<QPlainTextEdit>(d, "txtHelp");
    box->setFocus();
    // By default a QPlainTextEdit takes Tab as input, so the test checks both that the focus moves
    // and that the text stays as it was.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdUsage")->hasFocus());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdReturn")->hasFocus());
    EXPECT_EQ(box->toPlainText(), QStringLiteral("abc\n"));
}

} // namespace
