/*
 * Turns any integer, negative ones included, into one of sixteen opaque colours.
 */
#include "view/palette.h"

namespace {
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}
} // namespace

std::uint32_t PaletteColor(int n)
{
    static const std::uint32_t table[16] = {
        Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
    };
    // The remainder of a negative n can be negative, hence the added 16: -1 gives -1, then 15, the
    // last entry.
    return table[((n % 16) + 16) % 16];
}
