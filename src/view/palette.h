#pragma once

#include <cstdint>

// The classic 16-colour palette; n is taken modulo 16.
// Colours are 0xAARRGGBB, as the desktop's QRgb and the page's pixels hold them.
std::uint32_t PaletteColor(int n);

// The edges of the newest position drawn with 頂点の名前に ′ on, so that the image just made stands
// out from the figure and the images before it: a clear mid blue, apart from the names' and the
// panel's pure blue and from every other colour of the pictures (none of the palette's).
inline constexpr std::uint32_t kNewestColour = 0xFF0078D7u;

// The positions a move's dialog would give, drawn while it is open with 動かす前に見る on: a light
// violet, apart from the figure's black, the exercise's grey, the newest blue, the joining green,
// the markers' orange and every colour of the palette.
inline constexpr std::uint32_t kPreviewColour = 0xFFC88CF0u;
