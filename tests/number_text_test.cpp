/*
 * Pins down how single-precision numbers become text and how text becomes numbers again. The
 * larger sets of checks are tables: a row holds a name, an input and the expected result, and a
 * parameterised test runs once per row. The writers have a form with a place for the sign and no
 * zero before the point, a school form rounded to four places, and a box form that must survive a
 * round trip. The readers range from a lenient one, which takes the leading number of a text, to
 * ParseCoordinate, which refuses full-width characters and numbers too large for a single.
 */
#include "number/number_text.h"

#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One case of the writing tables. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores and must be unique within its table. The text is UTF-8, which is
// why results pass through ToUtf8 before the comparison.
struct TextRow {
    const char* name;
    float value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextRow; without it a failing row would be printed as raw bytes.
void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class NumberTextRule : public ::testing::TestWithParam<TextRow> {};

TEST_P(NumberTextRule, WritesTheRulesText)
{
    EXPECT_EQ(ToUtf8(NumberText(GetParam().value)), GetParam().text);
}

// The first character is the sign's place: a blank in " 1", a minus in "-2.5". A zero before the
// point is dropped, so 0.8 gives " .8". At most seven significant digits are written: 1234567
// still fits plainly, 1.0e7 needs an eighth and becomes " 1E+07". Negative zero is written like
// zero, without its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextRule,
    ::testing::Values(
        TextRow{"zero", 0.0f, " 0"}, TextRow{"one", 1.0f, " 1"}, TextRow{"thirty", 30.0f, " 30"},
        TextRow{"minus_two_and_a_half", -2.5f, "-2.5"}, TextRow{"point_eight", 0.8f, " .8"},
        TextRow{"minus_half", -0.5f, "-.5"}, TextRow{"cos30", 0.8660254f, " .8660254"},
        TextRow{"tiny_negative", -8.742278e-08f, "-8.742278E-08"},
        TextRow{"large", 1.5e8f, " 1.5E+08"}, TextRow{"seven_digit_whole", 1234567.0f, " 1234567"},
        TextRow{"ten_million", 1.0e7f, " 1E+07"}, TextRow{"negative_zero", -0.0f, " 0"},
        TextRow{"small_plain", 0.001f, " .001"},
        TextRow{"largest_single", std::numeric_limits<float>::max(), " 3.402823E+38"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares TextRow with the table above but is a fixture type of its own, so that each table runs
// only against its own writer.
class SchoolText : public ::testing::TestWithParam<TextRow> {};

TEST_P(SchoolText, WritesTheNumberAsAPupilDoes)
{
    EXPECT_EQ(ToUtf8(SchoolNumberText(GetParam().value)), GetParam().text);
}

// The value is rounded to four places and trailing zeros go: 0.8660254 becomes 0.8660 and then
// "0.866". The sign depends on the rounded value, so -2.384186e-07 gives "0" and not "-0", while
// -0.00051 still rounds to "-0.0005". Large values are written out without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, SchoolText,
    ::testing::Values(
        TextRow{"zero", 0.0f, "0"}, TextRow{"negative_zero", -0.0f, "0"},
        TextRow{"trace_below_zero", -2.384186e-07f, "0"},
        TextRow{"trace_above_zero", 4.371139e-08f, "0"}, TextRow{"almost_one", 0.9999999f, "1"},
        TextRow{"almost_minus_one", -0.9999999f, "-1"},
        TextRow{"minus_two_and_a_half", -2.5f, "-2.5"}, TextRow{"point_nine", 0.9f, "0.9"},
        TextRow{"minus_half", -0.5f, "-0.5"}, TextRow{"cos30", 0.8660254f, "0.866"},
        TextRow{"four_places", 1.23456f, "1.2346"},
        TextRow{"small_negative_kept", -0.00051f, "-0.0005"},
        TextRow{"large_without_exponent", 1.5e8f, "150000000"}, TextRow{"thirty", 30.0f, "30"},
        TextRow{"not_a_number", std::numeric_limits<float>::quiet_NaN(), "NaN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, SchoolTriplesHaveABlankAfterEachComma)
{
    EXPECT_EQ(SchoolXYZ(1, -2.384186e-07f, -2.5f), std::u16string(u"(1, 0, -2.5)"));
    EXPECT_EQ(SchoolXYZ(0.9f, 0.9999999f, 0), std::u16string(u"(0.9, 1, 0)"));
}

TEST(NumberText, SchoolPairsAndSpacedNumbersForTheLessonMovesLines)
{
    EXPECT_EQ(SchoolXY(2, -2.384186e-07f), std::u16string(u"(2, 0)"));
    // A single holds 1e10 exactly, so the digits written out are the true value and not a
    // neighbour's.
    EXPECT_EQ(SchoolXY(-0.5f, 1e10f), std::u16string(u"(-0.5, 10000000000)"));
    // The spaced form puts a blank where a minus would stand, so positive and negative numbers
    // take the same room, but unlike NumberText it keeps the zero before the point.
    EXPECT_EQ(SchoolNumberSpaced(0.5f), std::u16string(u" 0.5"));
    EXPECT_EQ(SchoolNumberSpaced(-2), std::u16string(u"-2"));
    // Rounding comes before the choice of sign: -0.00001 rounds to 0 and so gets the blank, not
    // the minus.
    EXPECT_EQ(SchoolNumberSpaced(-0.00001f), std::u16string(u" 0"));
    // No blank is added after the commas here; the one before the last 0 is that number's own sign
    // place, and -0.25 follows its comma directly.
    EXPECT_EQ(SchoolXYZSpaced(2, -0.25f, 0), std::u16string(u"( 2,-0.25, 0)"));
}

class BoxText : public ::testing::TestWithParam<TextRow> {};

// A box shows the school form only where it reads back as the same single.
TEST_P(BoxText, ShowsTheSchoolFormWhereItReadsBackTheSame)
{
    const TextRow& r = GetParam();
    EXPECT_EQ(ToUtf8(BoxNumberText(r.value)), r.text);
    // Compared exactly, not within a tolerance: the text in a box has to give back the very single
    // it was made from.
    EXPECT_EQ(ReadSingle(BoxNumberText(r.value)), r.value);
}

// To four places 1.00001 would read "1" and 1e-7 would read "0", both different singles, so the
// longer text is shown instead. That text has no blank for the sign, and 0.12345 keeps its leading
// zero, unlike NumberText's form.
INSTANTIATE_TEST_SUITE_P(Table, BoxText,
                         ::testing::Values(TextRow{"half", 0.5f, "0.5"},
                                           TextRow{"minus_half", -0.5f, "-0.5"},
                                           TextRow{"whole", 90.0f, "90"},
                                           TextRow{"zero", 0.0f, "0"},
                                           TextRow{"ten_billion", 1e10f, "10000000000"},
                                           TextRow{"near_one_stays", 1.00001f, "1.00001"},
                                           TextRow{"five_places_stay", 0.12345f, "0.12345"},
                                           TextRow{"minus_five_places", -0.12345f, "-0.12345"},
                                           TextRow{"tiny_keeps_exponent", 1e-7f, "1E-07"},
                                           TextRow{"tenth", 0.1f, "0.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One case of the strict reading. The text is UTF-16, the form the reader takes, and the value is
// ignored in rows where reads is false.
struct WholeRow {
    const char* name;
    const char16_t* text;
    bool reads;
    float value;
};

void PrintTo(const WholeRow& row, std::ostream* os) { *os << row.name; }

class WholeNumber : public ::testing::TestWithParam<WholeRow> {};

// The strict reading takes a text that is wholly one number of the lenient forms, as the lenient
// reading reads it, and nothing else.
TEST_P(WholeNumber, TakesOnlyATextThatIsWhollyOneNumber)
{
    const WholeRow& r = GetParam();
    const std::optional<float> v = ReadWholeSingle(r.text);
    // An assertion that ends the test, as a value that is missing or unexpected leaves nothing to
    // compare; the check below then skips the rows that are rightly refused.
    ASSERT_EQ(v.has_value(), r.reads);
    if (v) {
        EXPECT_EQ(*v, r.value);
        // Ties the two readers together: a text the strict one accepts must mean the same number
        // to the lenient one.
        EXPECT_EQ(*v, ReadSingle(r.text));
    }
}

// Blanks around the number are allowed, blanks inside are not, so " 1e2 " reads as 100 and "1 2"
// is refused. The kana mark is a minus only in front of the digits. A number too large for a
// single is not refused but becomes the largest single, as in the lenient reading.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumber,
    ::testing::Values(
        WholeRow{"plus", u"+3", true, 3}, WholeRow{"full_width", u"－２．５", true, -2.5f},
        WholeRow{"exponent_in_blanks", u" 1e2 ", true, 100},
        WholeRow{"ideographic_blanks", u"\u3000４\u3000", true, 4},
        WholeRow{"kana_minus", u"ー３", true, -3}, WholeRow{"minus_sign", u"−1", true, -1},
        WholeRow{"full_width_exponent", u"１Ｅ－１", true, 0.1f},
        WholeRow{"point_first", u".5", true, 0.5f},
        WholeRow{"huge_as_lenient", u"1e39", true, std::numeric_limits<float>::max()},
        WholeRow{"empty", u"", false, 0}, WholeRow{"blanks", u"  ", false, 0},
        WholeRow{"letter_after", u"3a", false, 0}, WholeRow{"kana_minus_after", u"３ー", false, 0},
        WholeRow{"word", u"abc", false, 0}, WholeRow{"bare_exponent", u"1e", false, 0},
        WholeRow{"two_numbers", u"1 2", false, 0}, WholeRow{"sign_alone", u"-", false, 0},
        WholeRow{"point_alone", u".", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, SinglePrecisionTracesShowAsTheyAre)
{
    // Turns 90 degrees into radians in single precision throughout. The result lies slightly above
    // the true right angle, so its cosine is a small negative trace instead of 0, and NumberText
    // must not hide it. In double precision the trace would be another number.
    const float t = 90.0f * (std::atan(1.0f) / 45.0f);
    EXPECT_EQ(NumberText(std::cos(t)), std::u16string(u"-4.371139E-08"));
    const float a = 0.1f, b = 0.2f;
    EXPECT_EQ(NumberText(a + b), std::u16string(u" .3"));
}

TEST(NumberText, NonFiniteValuesAreReadableWords)
{
    // The words follow the same sign rule as numbers: NaN has the blank in front, negative
    // infinity the minus.
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), std::u16string(u" NaN"));
    EXPECT_EQ(NumberText(-std::numeric_limits<float>::infinity()), std::u16string(u"-INF"));
}

TEST(NumberText, IntegersAndTriples)
{
    // The label needs no blank after its colon, since the number's sign place supplies it.
    EXPECT_EQ(std::u16string(u"CODE:") + NumberText(55), std::u16string(u"CODE: 55"));
    EXPECT_EQ(NumberText(-5), std::u16string(u"-5"));
    EXPECT_EQ(NumberText(0), std::u16string(u" 0"));
    EXPECT_EQ(FormatXYZ(1, 0, 0), std::u16string(u"( 1, 0, 0)"));
    EXPECT_EQ(FormatXYZ(-1, 0.5f, 0), std::u16string(u"(-1, .5, 0)"));
    // The parts are NumberText's own forms joined by bare commas, so a trace keeps its exponent
    // even inside a triple.
    EXPECT_EQ(FormatXYZ(0, 0, -8.742278e-08f), std::u16string(u"( 0, 0,-8.742278E-08)"));
    EXPECT_EQ(FormatXYZ(1, -2, 3), std::u16string(u"( 1,-2, 3)"));
    // Only the sign's blank is missing compared with NumberText; the zero before the point is
    // still dropped, as 0.8 shows.
    EXPECT_EQ(FormatNumber(1), std::u16string(u"1"));
    EXPECT_EQ(FormatNumber(0.8f), std::u16string(u".8"));
    EXPECT_EQ(FormatNumber(-2.5f), std::u16string(u"-2.5"));
}

// One case of the lenient reading. The text is UTF-8 and is converted before it is read; the value
// is a double, as ReadNumber is checked before any narrowing to a single.
struct ReadRow {
    const char* name;
    const char* text;
    double value;
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class LenientReading : public ::testing::TestWithParam<ReadRow> {};

TEST_P(LenientReading, ReadsTheLeadingNumber)
{
    EXPECT_DOUBLE_EQ(ReadNumber(FromUtf8(GetParam().text)), GetParam().value);
}

// Reading stops at the first character that does not fit, so "12abc" gives 12 and "3e" gives 3,
// and a text with no number in front gives 0. That includes the words nan and inf. D works as an
// exponent letter like E: "2d-1" is 0.2. The prolonged sound mark is a minus only where a sign may
// stand, before the digits or after the exponent letter; doubled, it leaves no number and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LenientReading,
    ::testing::Values(ReadRow{"plain", "2.5", 2.5}, ReadRow{"leading_blanks", "   -3", -3},
                      ReadRow{"no_leading_zero", ".8", 0.8}, ReadRow{"exponent", "1.5E+08", 1.5e8},
                      ReadRow{"lower_exponent", "2e3", 2000}, ReadRow{"trailing_text", "12abc", 12},
                      ReadRow{"letters", "abc", 0}, ReadRow{"empty", "", 0},
                      ReadRow{"nan_word", "nan", 0}, ReadRow{"inf_word", "inf", 0},
                      ReadRow{"bare_sign", "-", 0}, ReadRow{"dangling_exponent", "3e", 3},
                      ReadRow{"plus_sign", "+4", 4}, ReadRow{"full_width_digits", "１２", 12},
                      ReadRow{"full_width_point", "２．５", 2.5},
                      ReadRow{"full_width_minus", "－３", -3}, ReadRow{"minus_sign", "−３", -3},
                      ReadRow{"prolonged_mark_as_sign", "ー３", -3},
                      ReadRow{"half_width_prolonged_mark_as_sign", "ｰ2.5", -2.5},
                      ReadRow{"prolonged_mark_after_blanks", "　ー．５", -0.5},
                      ReadRow{"prolonged_mark_after_digits", "３ー", 3},
                      ReadRow{"prolonged_mark_as_exponent_sign", "１Ｅー２", 0.01},
                      ReadRow{"prolonged_mark_twice", "ーー３", 0},
                      ReadRow{"full_width_plus_and_exponent", "＋１Ｅ２", 100},
                      ReadRow{"ideographic_blank_first", "　　.8", 0.8},
                      ReadRow{"other_full_width_text", "ａｂ１", 0},
                      ReadRow{"full_width_lower_exponent", "１ｅ２", 100},
                      ReadRow{"full_width_d_exponent", "２Ｄ３", 2000},
                      ReadRow{"d_exponent", "2D3", 2000}, ReadRow{"lower_d_exponent", "2d-1", 0.2},
                      ReadRow{"tab_before", "\t5", 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct SingleRow {
    const char* name;
    const char16_t* text;
    float value;
};

void PrintTo(const SingleRow& row, std::ostream* os) { *os << row.name; }

class SingleReading : public ::testing::TestWithParam<SingleRow> {};

TEST_P(SingleReading, BeyondSinglePrecisionSaturates)
{
    EXPECT_EQ(ReadSingle(GetParam().text), GetParam().value);
}

// Values too large for a single are held at the largest one with their sign, never infinity, even
// for 1e999, which overflows a double as well. Too small a value becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleReading,
    ::testing::Values(SingleRow{"above_the_largest", u"1e39", std::numeric_limits<float>::max()},
                      SingleRow{"below_the_lowest", u"-1e39", -std::numeric_limits<float>::max()},
                      SingleRow{"beyond_double", u"1e999", std::numeric_limits<float>::max()},
                      SingleRow{"below_the_smallest", u"1e-999", 0.0f},
                      SingleRow{"large_but_single", u"1e30", 1e30f}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountRow {
    const char* name;
    double value;
    int count;
};

void PrintTo(const CountRow& row, std::ostream* os) { *os << row.name; }

class CountRounding : public ::testing::TestWithParam<CountRow> {};

TEST_P(CountRounding, HalvesGoToTheEvenNeighbourAndTheRangeHolds)
{
    EXPECT_EQ(RoundCount(GetParam().value), GetParam().count);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Results stay within -32768 to
// 32767, and NaN gives 0. The limit has to act before the conversion to int, because 1e10 does not
// fit a 32-bit int and converting it would be undefined.
INSTANTIATE_TEST_SUITE_P(
    Table, CountRounding,
    ::testing::Values(CountRow{"half_down_to_even", 2.5, 2}, CountRow{"half_up_to_even", 3.5, 4},
                      CountRow{"negative_half", -2.5, -2}, CountRow{"below_half", 2.4, 2},
                      CountRow{"largest", 32767, 32767}, CountRow{"above_the_range", 40000, 32767},
                      CountRow{"far_above", 1e10, 32767}, CountRow{"far_below", -1e10, -32768},
                      CountRow{"not_a_number", std::nan(""), 0},
                      CountRow{"infinity", std::numeric_limits<double>::infinity(), 32767}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCoordinate, AcceptsTheWritersFormsOnly)
{
    float v = 0;
    EXPECT_TRUE(ParseCoordinate(u" .8", v));
    EXPECT_FLOAT_EQ(v, 0.8f);
    EXPECT_TRUE(ParseCoordinate(u"-8.742278E-08", v));
    EXPECT_FLOAT_EQ(v, -8.742278e-08f);
    EXPECT_TRUE(ParseCoordinate(u" 3 ", v));
    // Eight digits are enough to name the largest single exactly; NumberText's seven,
    // 3.402823E+38, name a smaller one.
    EXPECT_TRUE(ParseCoordinate(u" 3.4028235E+38", v));
    EXPECT_EQ(v, std::numeric_limits<float>::max());
    EXPECT_TRUE(ParseCoordinate(u"-3.4028235E+38", v));
    EXPECT_EQ(v, -std::numeric_limits<float>::max());
    // Below half a unit beyond the largest single it rounds to that; exactly half rounds to
    // the even neighbour, which is infinity.
    EXPECT_TRUE(ParseCoordinate(u"3.402823567797336E+38", v));
    EXPECT_EQ(v, std::numeric_limits<float>::max());
    EXPECT_FALSE(ParseCoordinate(u"340282356779733661637539395458142568448", v));
    EXPECT_TRUE(ParseCoordinate(u"\t1.5D+02\t", v)) << "tabs around, the old writer's D exponent";
    EXPECT_EQ(v, 150);
    // Stricter than the readers above: "3x" and "1e" are refused instead of read up to the fault,
    // 1e39 is refused instead of held at the largest single, and full-width digits or kana signs
    // do not count.
    for (const char16_t* bad : {u"", u"abc", u"1e39", u"3.4028236E+38", u"inf", u"nan", u"1 2",
                                u"3x", u"-", u"1e", u"2E+", u"5d-",
                                // what a box reads leniently is text in a file
                                u"ー3", u"ｰ3", u"1Eー2", u"－3", u"３"})
        EXPECT_FALSE(ParseCoordinate(bad, v)) << ToUtf8(bad);
}

} // namespace
