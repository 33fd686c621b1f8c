/*
 * Checks the panel that shows prompts and report lines in white on blue, by counting pixels in its
 * image and by comparing the text it remembers. Each test creates the picture areas first, because
 * the printing functions draw into env.shiki. PrintAt places text by cell, while PrintLine moves
 * CurrentY down one line height a call until ClearFormulaPanel resets it.
 */
#include "display/formula_panel.h"

#include "support/pixels.h"
#include "support/test_env.h"
#include "widgets/picture_area.h"

#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPanelBlue = qRgb(0, 0, 255);

// Gives the top edge of the text as the first row with a pure white pixel, or -1 when there is
// none.
int FirstTextRow(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        if (CountColour(img, kWhite, QRect(0, y, img.width(), 1)) > 0) return y;
    return -1;
}

TEST(FormulaPanel, IsWhiteOnPureBlue)
{
    TestEnv env;
    env.CreateAreas();
    EXPECT_EQ(env.shiki->size(), QSize(324, 73));
    EXPECT_EQ(env.cood->size(), QSize(323, 299));
    EXPECT_TRUE(IsColour(env.shiki->image(), 5, 5, kPanelBlue));
    EXPECT_EQ(env.shiki->font().pixelSize(), 18);
}

TEST(FormulaPanel, PrintAtUsesEightBySixteenCells)
{
    TestEnv env;
    env.CreateAreas();
    PrintAt(3, 2, QStringLiteral("移"));
    const QImage& img = env.shiki->image();
    // Column 3 and row 2 start at x = 3 * 8 = 24 and y = 2 * 16 = 32, so everything above and to
    // the left stays blue.
    EXPECT_EQ(CountColour(img, kWhite, QRect(0, 0, 324, 32)), 0);
    EXPECT_EQ(CountColour(img, kWhite, QRect(0, 0, 24, 73)), 0);
    EXPECT_GT(CountColour(img, kWhite, QRect(24, 32, 18, 18)), 0);
}

TEST(FormulaPanel, ThePromptStandsOnTheSecondLine)
{
    TestEnv env;
    env.CreateAreas();
    ShowPrompt(QStringLiteral("通過点"));
    EXPECT_GE(FirstTextRow(env.shiki->image()), env.shiki->LineHeight() - 2);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("通過点を指定してください。"));
    ShowPleaseWait();
    EXPECT_GE(FirstTextRow(env.shiki->image()), 16);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("しばらくお待ちください。"));
}

TEST(FormulaPanel, ReportLinesStandOneUnderTheOtherAndLongOnesAreCut)
{
    TestEnv env;
    env.CreateAreas();
    ClearFormulaPanel();
    PrintLine(QStringLiteral("平行移動( 1, 0, 0)"));
    const int h = env.shiki->LineHeight();
    EXPECT_LT(FirstTextRow(env.shiki->image()), 6);
    PrintLine(QStringLiteral("回転移動( 0, 0, 1)  30°あいうえおかきくけこさしすせそ"));
    EXPECT_GT(CountColour(env.shiki->image(), kWhite, QRect(0, h, 40, h)), 0);
    // The long line is cut and not wrapped, so two lines advance by exactly two heights, while the
    // remembered text stays whole.
    EXPECT_EQ(env.shiki->CurrentY(), 2 * h);
    EXPECT_EQ(FormulaPanelText(),
              QStringLiteral(
                  "平行移動( 1, 0, 0)\n回転移動( 0, 0, 1)  30°あいうえおかきくけこさしすせそ"));
    EXPECT_EQ(env.shiki->accessibleDescription(), FormulaPanelText());
    ClearFormulaPanel();
    EXPECT_EQ(FirstTextRow(env.shiki->image()), -1);
    EXPECT_EQ(env.shiki->CurrentY(), 0);
}

TEST(FormulaPanel, FourSummaryLinesStepByTheFontsEighteenPixels)
{
    TestEnv env;
    env.CreateAreas();
    ClearFormulaPanel();
    for (int i = 0; i < 4; ++i) PrintLine(QStringLiteral("平行移動( 1, 0, 0)"));
    EXPECT_EQ(env.shiki->LineHeight(), 18);
    // Four lines end at 72, just inside the panel's 73 pixels.
    EXPECT_EQ(env.shiki->CurrentY(), 4 * 18);
    const QImage& img = env.shiki->image();
    for (int line = 0; line < 4; ++line)
        EXPECT_GT(CountColour(img, kWhite, QRect(0, 18 * line, 40, 18)), 0) << "line " << line;
}

} // namespace
