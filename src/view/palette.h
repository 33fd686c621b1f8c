#pragma once

#include <cstdint>

// The classic 16-colour palette; n is taken modulo 16.
// Colours are 0xAARRGGBB, as the desktop's QRgb and the page's pixels hold them.
std::uint32_t PaletteColor(int n);
