/*
 * Pins the palette's sixteen colours as 0xAARRGGBB values, then checks that numbers outside 0 to
 * 15 wrap round to them.
 */
#include "view/palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Palette, HoldsTheClassicSixteenColours)
{
    // The alpha byte is FF throughout, so entry 1, 0xFF000080, is opaque dark blue.
    const std::vector<std::uint32_t> want = {0xFF000000, 0xFF000080, 0xFF008000, 0xFF008080,
                                             0xFF800000, 0xFF800080, 0xFF808000, 0xFFC0C0C0,
                                             0xFF808080, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
                                             0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};
    std::vector<std::uint32_t> got;
    for (int n = 0; n < 16; ++n) got.push_back(PaletteColor(n));
    EXPECT_EQ(got, want);
}

TEST(Palette, TakesTheNumberModuloSixteen)
{
    EXPECT_EQ(PaletteColor(16), PaletteColor(0));
    EXPECT_EQ(PaletteColor(33), PaletteColor(1));
    // C++ gives -1 % 16 as -1, so a negative number needs 16 added: -15 becomes 1.
    EXPECT_EQ(PaletteColor(-1), PaletteColor(15));
    EXPECT_EQ(PaletteColor(-15), PaletteColor(1));
    EXPECT_EQ(PaletteColor(-16), PaletteColor(0));
}

} // namespace
