/*
 * Runs the index loader over files in a test folder and the byte reader over memory, with message
 * boxes scripted so that their number and text can be checked. LoadTitles gathers what the
 * callback receives, and gZukeiFile is looked at separately for the base names. A bad record makes
 * LoadFigureIndex show a message, whereas ReadFigureIndexBytes only returns false.
 */
#include "model/figure_index.h"

#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/logic_env.h"

#include <gtest/gtest.h>

namespace {

QStringList LoadTitles()
{
    QStringList titles;
    // Only titles pass through the callback; the base names are written straight to gZukeiFile.
    LoadFigureIndex([&](const std::u16string& t) { titles << Q(t); });
    return titles;
}

TEST(FigureIndex, ReadsTitlesAndBaseNamesOfTheShippedLibrary)
{
    // With true the folder holds the shipped figures. By default it has no index, which the
    // missing-index test relies on.
    LogicEnv env(true);
    ScriptedMessageBoxes boxes;
    const QStringList titles = LoadTitles();
    EXPECT_EQ(titles.size(), 9);
    EXPECT_EQ(titles[0], QStringLiteral("旗"));
    EXPECT_EQ(gZukeiFile[0], QStringLiteral("flag"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(FigureIndex, KeepsTheFirstTwentyRecords)
{
    LogicEnv env;
    QString text;
    // Numbers run from 0 to 24, so the last record kept is number 19 and five are dropped.
    for (int i = 0; i < 25; ++i) text += QStringLiteral("図形%1,f%1\n").arg(i);
    env.WriteSjis("index.dat", text);
    const QStringList titles = LoadTitles();
    ASSERT_EQ(titles.size(), 20);
    EXPECT_EQ(titles[19], QStringLiteral("図形19"));
    EXPECT_EQ(gZukeiFile[19], QStringLiteral("f19"));
}

TEST(FigureIndex, SplitsQuotedAndBlankPrefixedFields)
{
    // The same two strings serve every call, so the final record without a comma must also clear
    // the "circle" left in base.
    std::u16string title, base;
    SplitIndexRecord(u"\"三角形, 直角\",  tri", title, base);
    EXPECT_EQ(title, QStringLiteral("三角形, 直角"));
    EXPECT_EQ(base, QStringLiteral("tri"));
    SplitIndexRecord(u"  家 ,\"house\"", title, base);
    EXPECT_EQ(title, QStringLiteral("家"));
    EXPECT_EQ(base, QStringLiteral("house"));
    SplitIndexRecord(u"\t　円　 ,\tcircle\t", title, base);
    EXPECT_EQ(title, QStringLiteral("　円　"));
    EXPECT_EQ(base, QStringLiteral("circle"));
    SplitIndexRecord(u"only", title, base);
    EXPECT_EQ(title, QStringLiteral("only"));
    EXPECT_EQ(base, u"");
}

TEST(FigureIndex, OnlyTheTwentyRecordsUsedAreDecoded)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    QByteArray text;
    for (int i = 0; i < 20; ++i) text += "t" + QByteArray::number(i) + ",f\r\n";
    // 0xFF cannot follow 0x81 in Shift_JIS, so decoding this twenty-first record would fail and
    // show a box. No box means that it was left undecoded.
    env.WriteFile("index.dat", text + "\x81\xff\r\n");
    EXPECT_EQ(LoadTitles().size(), 20);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(FigureIndex, AMissingIndexShowsTheFileMissingMessage)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    EXPECT_TRUE(LoadTitles().isEmpty());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("ファイル") + env.PathOf("index.dat") +
                                         QStringLiteral("がありません")});
}

TEST(FigureIndex, EntriesBeforeABadRecordStay)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    // The third record cannot be decoded: the two before it stay, the good one after it is lost,
    // and one message appears.
    env.WriteFile("index.dat", "a,a\r\nb,b\r\n\x81\r\nc,c\r\n");
    EXPECT_EQ(LoadTitles(), (QStringList{"a", "b"}));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(FigureIndex, TheReaderOverBytesInMemoryReportsABadRecordWithoutAMessage)
{
    // No file is involved here; the boxes are scripted only to prove that none is shown.
    ScriptedMessageBoxes boxes;
    QStringList titles;
    const auto add = [&](const std::u16string& t) { titles << Q(t); };
    EXPECT_TRUE(ReadFigureIndexBytes("\"x, y\",xy\r\n\r\nz,z", add));
    EXPECT_EQ(titles, (QStringList{"x, y", "z"}));
    // The blank line takes no position, so "z" follows at 1 and titles and base names stay in
    // step.
    EXPECT_EQ(gZukeiFile[1], QStringLiteral("z"));
    titles.clear();
    EXPECT_FALSE(ReadFigureIndexBytes("a,a\r\n\x81\r\nc,c\r\n", add));
    EXPECT_EQ(titles, QStringList{"a"});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(LoadSelectedFigure, ReadsTheEntrysFileOrReportsNoSelection)
{
    LogicEnv env(true);
    ScriptedMessageBoxes boxes;
    // Called to fill gZukeiFile, from which the selection below takes its file name; the titles
    // are not needed.
    LoadTitles();
    ASSERT_TRUE(LoadSelectedFigure(6));
    EXPECT_EQ(gChoutenCount, 8); // the cube
    EXPECT_FALSE(LoadSelectedFigure(-1));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("ファイルがありません")});
}

} // namespace
