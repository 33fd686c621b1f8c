/*
 * Fixes the rules of the UTF-16 and UTF-8 conversions and of the small text helpers. Two tables
 * drive the conversions, one for each direction, with malformed input replaced by U+FFFD instead
 * of being refused, and a round trip joins them. The plain tests then cover trimming, number text
 * and prefix, suffix and character searches at their edges.
 */
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct Utf8Row {
    const char* name;
    std::u16string text;
    std::string utf8;
};

void PrintTo(const Utf8Row& row, std::ostream* os) { *os << row.name; }

class ToUtf8Rule : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(ToUtf8Rule, EncodesPairsAndReplacesLoneSurrogates)
{
    EXPECT_EQ(ToUtf8(GetParam().text), GetParam().utf8);
}

// U+07FF and U+0800 lie on either side of the step from two to three bytes. The pair D842 DF9F
// joins to 0x10000 + (0x42 << 10) + 0x39F = U+20B9F, which takes four bytes. The literal with the
// lone high surrogate is split because the hex escape would take in the following letter a as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, ToUtf8Rule,
    ::testing::Values(Utf8Row{"ascii", u"a-B", "a-B"},
                      Utf8Row{"two_bytes_last", u"\u07ff", "\xdf\xbf"},
                      Utf8Row{"three_bytes_first", u"\u0800", "\xe0\xa0\x80"},
                      Utf8Row{"kanji", u"三", "\xe4\xb8\x89"},
                      Utf8Row{"pair", u"𠮟", "\xf0\xa0\xae\x9f"},
                      Utf8Row{"last_code_point", u"\U0010ffff", "\xf4\x8f\xbf\xbf"},
                      Utf8Row{"lone_high_before_a_letter",
                              u"\xd842"
                              u"a",
                              "\xef\xbf\xbd"
                              "a"},
                      Utf8Row{"high_at_the_end", u"a\xd842", "a\xef\xbf\xbd"},
                      Utf8Row{"lone_low", u"\xdf9f", "\xef\xbf\xbd"},
                      Utf8Row{"low_before_high", u"\xdf9f\xd842", "\xef\xbf\xbd\xef\xbf\xbd"},
                      Utf8Row{"two_lows", u"\xdf9f\xdf9f", "\xef\xbf\xbd\xef\xbf\xbd"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FromRow {
    const char* name;
    std::string utf8;
    std::u16string text;
};

void PrintTo(const FromRow& row, std::ostream* os) { *os << row.name; }

class FromUtf8Rule : public ::testing::TestWithParam<FromRow> {};

// Each byte that starts no valid sequence is one replacement character; the next byte starts anew.
TEST_P(FromUtf8Rule, DecodesOrReplacesEachBadByte)
{
    EXPECT_EQ(FromUtf8(GetParam().utf8), GetParam().text);
}

constexpr char16_t kBad = u'\ufffd';

// Expected replacements are counted per byte, not per sequence: E4 B8 cut off at the end gives
// two, and F4 90 80 80, which would be U+110000, gives four.
INSTANTIATE_TEST_SUITE_P(
    Table, FromUtf8Rule,
    ::testing::Values(
        FromRow{"every_length", "a\xc3\xa9\xe4\xb8\x89\xf0\xa0\xae\x9f", u"aé三𠮟"},
        FromRow{"last_code_point", "\xf4\x8f\xbf\xbf", u"\U0010ffff"},
        FromRow{"overlong_nul", std::string("\xc0\x80", 2), {kBad, kBad}},
        FromRow{"overlong_three_bytes", "\xe0\x80\xaf", {kBad, kBad, kBad}},
        FromRow{"encoded_surrogate", "\xed\xa0\x80", {kBad, kBad, kBad}},
        FromRow{"beyond_the_last_code_point", "\xf4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        FromRow{"five_byte_lead", "\xf8\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        FromRow{"cut_at_the_end", "a\xe4\xb8", {u'a', kBad, kBad}},
        FromRow{"letters_after_a_lead",
                "\xe4"
                "AB",
                {kBad, u'A', u'B'}},
        FromRow{"lone_continuation", "\x80z", {kBad, u'z'}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringOps, TextSurvivesTheRoundTrip)
{
    // Holds no lone surrogate, since one would come back as U+FFFD and the texts would differ.
    const std::u16string text = u"平行移動( 1, 0, 0) 𠮟 ｱ\u00a5~";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(StringOps, TrimsHalfWidthBlanksAndTabsOnly)
{
    EXPECT_EQ(TrimBlanks(u" \t a b \t  "), u"a b");
    EXPECT_EQ(TrimBlanks(u"\t \t"), u"");
    // The ideographic space U+3000 does not count as a blank, so it stays at both ends.
    EXPECT_EQ(TrimBlanks(u"　a　"), u"　a　");
    EXPECT_EQ(TrimBlanks(u"a"), u"a");
}

TEST(StringOps, SmallOperations)
{
    // Sign-extending the byte B1 would give U+FFB1 instead.
    EXPECT_EQ(AsciiText("A-\xb1"), u"A-\u00b1") << "each byte one unit, as unsigned";
    EXPECT_EQ(DecimalText(0), u"0");
    EXPECT_EQ(DecimalText(-42), u"-42");
    // The lowest value has no positive counterpart in long long, so negating it before taking the
    // digits would overflow.
    EXPECT_EQ(DecimalText(LLONG_MIN), u"-9223372036854775808");
    EXPECT_TRUE(StartsWith(u"index.dat", u"index"));
    EXPECT_TRUE(StartsWith(u"a", u""));
    EXPECT_FALSE(StartsWith(u"in", u"index"));
    EXPECT_TRUE(EndsWith(u"f.usd", u".usd"));
    EXPECT_TRUE(EndsWith(u".usd", u".usd"));
    // The text is shorter than the suffix, so the lengths matter before any character is compared.
    EXPECT_FALSE(EndsWith(u"usd", u".usd"));
    EXPECT_FALSE(EndsWith(u"f.usd ", u".usd"));
    EXPECT_TRUE(Contains(u"A-B", u'-'));
    EXPECT_FALSE(Contains(u"AB", u'-'));
}

} // namespace
