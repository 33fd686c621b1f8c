// The undo entries' names cut to the menu's room, as both front ends measure them.
#include "menu/menu_text.h"

#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A half-width character is 6 wide, any other 12, as in a 12-pixel Japanese gothic font.
double Width(const std::u16string& text)
{
    double w = 0;
    for (char16_t c : text) w += c < 0x80 ? 6 : 12;
    return w;
}

struct FitRow {
    const char* name;
    const char* text;
    double room;
    const char* shown;
};

class FitText : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitText, CutsWithAnEllipsisOnlyWhatIsWiderThanTheRoom)
{
    const FitRow& r = GetParam();
    EXPECT_EQ(ToUtf8(FitMenuText(FromUtf8(r.text), r.room, Width)), r.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FitText,
    ::testing::Values(
        FitRow{"short_stays", "元に戻す: 消去", 120, "元に戻す: 消去"},
        FitRow{"exactly_the_room_stays", "元に戻す: 回転移動", 108, "元に戻す: 回転移動"},
        FitRow{"one_pixel_over_is_cut", "元に戻す: 回転移動", 107, "元に戻す: 回転…"},
        FitRow{"the_longest_beginning_that_fits", "元に戻す: 回転移動 中心( 2, 1, 0)  90° ×4", 126,
               "元に戻す: 回転移動 …"},
        FitRow{"a_blank_counts_as_half", "元に戻す: 回転移動 中心( 2, 1, 0)  90° ×4", 125,
               "元に戻す: 回転移動…"},
        FitRow{"half_width_to_the_last_pixel", "redo: abcdefgh", 66, "redo: abc…"},
        FitRow{"nothing_fits", "元に戻す", 5, "…"},
        FitRow{"a_surrogate_pair_stays_whole",
               "ab\xF0\x9F\x98\x80"
               "cd",
               36, "ab…"}),
    [](const auto& info) { return std::string(info.param.name); });

// The room is the widest top-level entry apart from the two that name an entry, whatever the
// front end's measure: by characters the longest is 点や直線を決めて移動.
TEST(MenuTextRoom, IsTheWidestOtherTopLevelEntry)
{
    EXPECT_EQ(MenuTextRoom(Width), Width(u"点や直線を決めて移動"));
    const auto count = [](const std::u16string& text) { return static_cast<double>(text.size()); };
    EXPECT_EQ(MenuTextRoom(count), 10);
    // Neither the undo nor the redo entry's own label sets the room.
    const auto onlyTheirs = [](const std::u16string& text) {
        return text == u"元に戻す" || text == u"やり直し" ? 1000.0 : 1.0;
    };
    EXPECT_EQ(MenuTextRoom(onlyTheirs), 1);
}

} // namespace
