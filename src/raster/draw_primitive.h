#pragma once

#include <cstdint>
#include <string>

// A colour as 0xAARRGGBB, the bits of a QRgb. Pictures are drawn opaque: the alpha byte is not
// used when drawing.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8) |
           static_cast<Rgb>(b & 0xff);
}

// A pixel of a picture: x to the right, y down, (0, 0) the top-left pixel.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

// The five pen styles of a 1-pixel line.
enum class LineStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot };

// The faces a picture area writes in; each front end chooses its own font for each.
enum class FontFace : std::uint8_t { Gothic, Mincho, System };

// The font of a text: its face and its height in pixels at 100 %.
struct TextFont {
    FontFace face = FontFace::Gothic;
    int pixelSize = 12;

    bool operator==(const TextFont&) const = default;
};

// One drawing call of a picture area, in the pixels of its inner image at 100 %, already rounded
// and clipped as the area drew it. Fields a kind does not use keep their start values, so that
// two equal drawings compare equal.
struct DrawPrimitive {
    enum class Kind : std::uint8_t { Line, Point, Disc, Text };
    Kind kind = Kind::Point;
    LineStyle lineStyle = LineStyle::Solid; // Line
    bool filled = false; // Disc: filled with fill
    Rgb colour = 0; // line, pixel, outline or text colour
    Rgb fill = 0; // Disc, when filled
    PixelPoint a; // Line: first end; Point: the pixel; Disc: centre; Text: top-left
    PixelPoint b; // Line: second end; Disc: (radius, 0)
    std::u16string text; // Text: one line
    TextFont font; // Text

    bool operator==(const DrawPrimitive&) const = default;
};
