#include "view/panel_text.h"

#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character one unit wide, a Japanese one two, as a fixed-width panel font would have them.
double Units(std::u16string_view s)
{
    double w = 0;
    for (const char16_t c : s) w += c < 0x100 ? 1 : 2;
    return w;
}

std::vector<std::string> Wrapped(const char16_t* text, double width)
{
    std::vector<std::string> out;
    for (const std::u16string& line : WrapToWidth(text, width, Units)) out.push_back(ToUtf8(line));
    return out;
}

TEST(PanelText, BreaksAtTheFirstBlankOfARunOutsideBrackets)
{
    EXPECT_EQ(BreakPoints(u" a  b (c d) e"), (std::vector<std::size_t>{2, 5, 11}));
    EXPECT_EQ(BreakPoints(u"(a (b) c)"), std::vector<std::size_t>{});
    // A closing bracket without its opening one does not shut out the blanks after it.
    EXPECT_EQ(BreakPoints(u"a) b c"), (std::vector<std::size_t>{2, 4}));
}

TEST(PanelText, EachLineTakesTheLongestPartThatFits)
{
    // "回転移動 中心( 2, 1, 0)" is 23 units, the whole line 41.
    EXPECT_EQ(Wrapped(u"回転移動 中心( 2, 1, 0) 軸( 1, 0, 0)  90°", 30),
              (std::vector<std::string>{"回転移動 中心( 2, 1, 0)", "軸( 1, 0, 0)  90°"}));
    EXPECT_EQ(Wrapped(u"回転移動 中心( 2, 1, 0) 軸( 1, 0, 0)  90°", 41).size(), 1u);
    EXPECT_EQ(Wrapped(u"ab cd ef", 5), (std::vector<std::string>{"ab cd", "ef"}))
        << "a part exactly as wide as the panel fits";
    // A part wider than the panel without a break point inside goes out whole.
    EXPECT_EQ(Wrapped(u"abcdefgh ij", 4), (std::vector<std::string>{"abcdefgh", "ij"}));
    EXPECT_EQ(Wrapped(u"(a b c d e f)", 4), (std::vector<std::string>{"(a b c d e f)"}));
}

TEST(PanelText, APrintedTextAddsItsNonEmptyPartsAsLines)
{
    std::vector<std::string> lines;
    for (const std::u16string& l : PanelLinesOf(u"\r\n通過点を指定してください。\r\n\r\nx"))
        lines.push_back(ToUtf8(l));
    EXPECT_EQ(lines, (std::vector<std::string>{"通過点を指定してください。", "x"}));
    EXPECT_TRUE(PanelLinesOf(u"").empty());
}

} // namespace
