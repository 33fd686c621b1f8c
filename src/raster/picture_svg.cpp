/*
 * Builds the SVG as one string: header, title, white ground, optional PNG underlay, then the
 * elements of the list's primitives in a group that sets their common stroke. Later elements paint
 * over earlier ones, so the ground and underlay have to come before the group. Fractional lengths
 * are put together from integer digits, and free text goes through escaping before it enters the
 * markup. The font callback, when set, is asked anew for each text primitive.
 */
#include "raster/picture_svg.h"

#include "raster/pen_pattern.h"
#include "text/string_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A length to two decimals at most, trailing zeros left out, a point whatever the locale.
std::string Num(double v)
{
    // Rounding to whole hundredths first lets the carry reach the integer part: 1.999 becomes 200
    // and prints as 2, and -0.001 becomes 0 without a minus sign.
    long long hundredths = std::llround(v * 100);
    std::string text;
    if (hundredths < 0) {
        text += '-';
        hundredths = -hundredths;
    }
    text += std::to_string(hundredths / 100);
    const int part = static_cast<int>(hundredths % 100);
    if (part != 0) {
        text += '.';
        // The tenths digit is written even when it is 0: a part of 5 gives .05, a part of 50 gives
        // .5.
        text += static_cast<char>('0' + part / 10);
        if (part % 10 != 0) text += static_cast<char>('0' + part % 10);
    }
    return text;
}

// A pixel's centre.
std::string Centre(int v) { return Num(v + 0.5); }

std::string Colour(Rgb c)
{
    // The mask drops the alpha byte, so #, six digits and the terminator fill the eight bytes
    // exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xffffffu));
    return text;
}

// Text for an element's content or a quoted attribute.
std::string Escaped(std::string_view utf8)
{
    std::string out;
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from being taken
        // for control characters.
        default:
            // XML 1.0 has no place for the other control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') out += ' ';
            else out += c;
        }
    }
    return out;
}

std::string Base64(std::string_view bytes)
{
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // A group of n bytes gives n + 1 digits and is padded with = to four: the single byte M
        // gives TQ==.
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return out;
}

std::string Dashes(LineStyle style)
{
    const PenPattern* pattern = PenPatternFor(style);
    if (!pattern) return {};
    std::string list;
    for (int i = 0; i < pattern->size; ++i) {
        if (i > 0) list += ' ';
        // Units are pen widths and the group's stroke width is 1, so they serve as user units
        // unchanged: Dash gives 4 2.
        list += std::to_string(pattern->units[i]);
    }
    return " stroke-dasharray=\"" + list + "\"";
}

std::string Square(PixelPoint p, Rgb colour)
{
    // A rect is placed by its corner, so the pixel's coordinates stand without the half pixel that
    // Centre adds.
    return "<rect x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"1\" height=\"1\" fill=\"" + Colour(colour) + "\"/>\n";
}

std::string Element(const DrawPrimitive& prim, const SvgFontOf& fontOf)
{
    switch (prim.kind) {
    case DrawPrimitive::Kind::Line:
        // Coinciding ends give the same square as a Point, whatever the dash style.
        if (prim.a == prim.b) return Square(prim.a, prim.colour);
        return "<line x1=\"" + Centre(prim.a.x) + "\" y1=\"" + Centre(prim.a.y) + "\" x2=\"" +
               Centre(prim.b.x) + "\" y2=\"" + Centre(prim.b.y) + "\" stroke=\"" +
               Colour(prim.colour) + "\"" + Dashes(prim.lineStyle) + "/>\n";
    case DrawPrimitive::Kind::Point: return Square(prim.a, prim.colour);
    case DrawPrimitive::Kind::Disc: {
        const std::string at = "<circle cx=\"" + Centre(prim.a.x) + "\" cy=\"" + Centre(prim.a.y);
        // A stroke reaches half its width beyond the radius, so one fill of radius 5.5 covers what
        // a disc of radius 5 and its outline would.
        if (prim.filled && prim.fill == prim.colour)
            return at + "\" r=\"" + Num(prim.b.x + 0.5) + "\" fill=\"" + Colour(prim.fill) +
                   "\"/>\n";
        return at + "\" r=\"" + Num(prim.b.x) + "\" fill=\"" +
               (prim.filled ? Colour(prim.fill) : std::string("none")) + "\" stroke=\"" +
               Colour(prim.colour) + "\"/>\n";
    }
    case DrawPrimitive::Kind::Text: {
        // SVG places text by its baseline, so the ascent is added to the top: top 20 and ascent
        // 10.5 give y 30.5. Without a callback the ascent is 0 and the family empty.
        const SvgFont font = fontOf ? fontOf(prim.font) : SvgFont{};
        return "<text x=\"" + std::to_string(prim.a.x) + "\" y=\"" + Num(prim.a.y + font.ascent) +
               "\" font-family=\"" + Escaped(font.family) + "\" font-size=\"" +
               std::to_string(prim.font.pixelSize) + "\" fill=\"" + Colour(prim.colour) +
               "\" xml:space=\"preserve\">" + Escaped(ToUtf8(prim.text)) + "</text>\n";
    }
    }
    return {};
}

} // namespace

std::string PictureSvg(const PrimitiveList& list, int width, int height, std::u16string_view title,
                       const SvgFontOf& fontOf, std::string_view underlayPng)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    // One inch is 25.4 mm, so 96 pixels become 25.4mm, while the viewBox keeps coordinates in
    // pixels.
    svg += "<svg width=\"" + Num(width * 25.4 / 96) + "mm\" height=\"" + Num(height * 25.4 / 96) +
           "mm\" viewBox=\"0 0 " + w + " " + h +
           "\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";
    svg += "<title>" + Escaped(ToUtf8(title)) + "</title>\n";
    svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    if (!underlayPng.empty())
        svg += "<image width=\"" + w + "\" height=\"" + h +
               "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," +
               Base64(underlayPng) + "\"/>\n";
    svg += "<g stroke-width=\"1\" stroke-linecap=\"square\">\n";
    list.ForEach([&](const DrawPrimitive& prim) { svg += Element(prim, fontOf); });
    svg += "</g>\n</svg>\n";
    return svg;
}
