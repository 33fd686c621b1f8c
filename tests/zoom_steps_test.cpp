/*
 * Checks the zoom steps: reading one from typed text, naming them in a refusal, turning twips into
 * pixels and choosing the largest that fits a viewport.
 */
#include "layout/zoom_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TypedZoom {
    const char* name;
    std::u16string typed;
    std::optional<int> percent;
};
// Text that is not one of the steps gives no value, even when it is a number. 4294967446 is 2^32 +
// 150 and would come out as 150 if it wrapped to 32 bits.
const TypedZoom kTyped[] = {
    {"a_step", u"150", 150},
    {"the_smallest", u"100", 100},
    {"the_largest", u"300", 300},
    {"blanks_around", u" \t250\r\n", 250},
    {"plus_sign", u"+125", 125},
    {"leading_zeros", u"0000200", 200},
    {"between_steps", u"110", std::nullopt},
    {"below_the_steps", u"50", std::nullopt},
    {"negative", u"-100", std::nullopt},
    {"percent_sign", u"150%", std::nullopt},
    {"fraction", u"150.0", std::nullopt},
    {"text", u"big", std::nullopt},
    {"empty", u"", std::nullopt},
    {"sign_alone", u"+", std::nullopt},
    {"blank_after_the_sign", u"+ 150", std::nullopt},
    {"full_width_digits", u"１５０", std::nullopt},
    {"ideographic_blank", u"\u3000150", std::nullopt},
    {"past_an_int", u"4294967446", std::nullopt},
    {"huge", u"99999999999999999999", std::nullopt},
};

class ZoomTyped : public ::testing::TestWithParam<TypedZoom> {};

TEST_P(ZoomTyped, IsAStepTypedAsAWholeNumberOrNothing)
{
    EXPECT_EQ(ParseZoomPercent(GetParam().typed), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomTyped, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomSteps, TheRefusalNamesWhatWasTypedAndEveryStep)
{
    EXPECT_EQ(ZoomRefusalText(u"130"),
              u"倍率 130 は使えません。100, 125, 150, 200, 250, 300 のどれかを指定してください。");
}

TEST(ZoomSteps, TwipsBecomePixelsAtTheZoomWithThePartPixelDropped)
{
    // At 100 % a pixel is 15 twips: 1095 at 150 % is 109.5, dropped to 109.
    EXPECT_EQ(TwipsAtZoom(9600, 100), 640);
    EXPECT_EQ(TwipsAtZoom(5640, 300), 1128);
    EXPECT_EQ(TwipsAtZoom(5640, 125), 470);
    EXPECT_EQ(TwipsAtZoom(14, 100), 0);
    EXPECT_EQ(TwipsAtZoom(1095, 150), 109);
}

// The page asks with its viewport in CSS pixels: the main window at 800 × 480 fits at 125 %.
TEST(ZoomSteps, TheLargestStepFittingAViewport)
{
    // 800 × 480 takes 125 %, which is 800 × 470; at 150 % the height would be 564. A viewport 639
    // wide cannot hold even 640 and still gets the smallest step.
    EXPECT_EQ(LargestZoomFitting(9600, 5640, 800, 480), 125);
    EXPECT_EQ(LargestZoomFitting(9600, 5640, 1920, 1080), 250);
    EXPECT_EQ(LargestZoomFitting(9600, 5640, 639, 480), 100);
    EXPECT_TRUE(IsZoomStep(250));
    EXPECT_FALSE(IsZoomStep(175));
}

} // namespace
