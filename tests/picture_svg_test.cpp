// The one SVG writer: each primitive as its element through the pixel centres, the file's size,
// title, background, texts and an underlay.
#include "raster/picture_svg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a red line between two whole pixels; the red is what appears as #ff0000 in the expected
// elements.
DrawPrimitive Line(PixelPoint a, PixelPoint b, LineStyle style = LineStyle::Solid)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Line;
    p.a = a;
    p.b = b;
    p.lineStyle = style;
    p.colour = MakeRgb(255, 0, 0);
    return p;
}

// Builds a disc outlined in navy whose 3 in b comes out as the circle's radius. When the fill
// equals the outline colour, the expected circle has no stroke and a radius of 3.5: the extra half
// pixel covers the part of a one-pixel stroke that lies outside radius 3.
DrawPrimitive Disc(bool filled, Rgb fill)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Disc;
    p.a = {200, 50};
    p.b = {3, 0};
    p.colour = MakeRgb(0, 0, 128);
    p.filled = filled;
    p.fill = fill;
    return p;
}

DrawPrimitive Pixel()
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Point;
    p.a = {30, 31};
    p.colour = MakeRgb(0, 160, 0);
    return p;
}

DrawPrimitive Text(std::u16string text)
{
    DrawPrimitive p;
    p.kind = DrawPrimitive::Kind::Text;
    p.a = {148, 160};
    p.text = std::move(text);
    p.font = {FontFace::Mincho, 18};
    p.colour = MakeRgb(255, 255, 255);
    return p;
}

std::string SvgOf(const DrawPrimitive& prim)
{
    PrimitiveList list;
    list.Append(prim);
    // The lookup returns a family list and an ascent. For the 18-pixel text the ascent is 18 *
    // 0.875 = 15.75, so a text whose top is at 160 gets its baseline at y 175.75. The quotes in
    // the family list are there to be escaped inside the attribute.
    const SvgFontOf fonts = [](const TextFont& f) {
        return SvgFont{f.face == FontFace::Mincho ? "IPAMincho, \"Noto Serif CJK JP\"" : "x",
                       f.pixelSize * 0.875};
    };
    return PictureSvg(list, 321, 297, u"Tessaro", fonts);
}

struct ElementRow {
    const char* name;
    DrawPrimitive prim;
    const char* element;
};
// Each expected element is searched for as a substring, so a row may give just its end, as the
// dash pattern and escaping rows do. The control character in the last row must come out as a
// blank, since XML 1.0 does not allow it.
const ElementRow kElements[] = {
    {"solid_line", Line({160, 0}, {160, 296}),
     "<line x1=\"160.5\" y1=\"0.5\" x2=\"160.5\" y2=\"296.5\" stroke=\"#ff0000\"/>"},
    {"dashed_line", Line({1, 2}, {40, 2}, LineStyle::Dash),
     "<line x1=\"1.5\" y1=\"2.5\" x2=\"40.5\" y2=\"2.5\" stroke=\"#ff0000\" "
     "stroke-dasharray=\"4 2\"/>"},
    {"dash_dot_dot_line", Line({1, 2}, {40, 2}, LineStyle::DashDotDot),
     "stroke-dasharray=\"4 2 1 2 1 2\"/>"},
    {"line_of_one_pixel", Line({7, 8}, {7, 8}),
     "<rect x=\"7\" y=\"8\" width=\"1\" height=\"1\" fill=\"#ff0000\"/>"},
    {"pixel", Pixel(), "<rect x=\"30\" y=\"31\" width=\"1\" height=\"1\" fill=\"#00a000\"/>"},
    {"disc_in_its_own_colour", Disc(true, MakeRgb(0, 0, 128)),
     "<circle cx=\"200.5\" cy=\"50.5\" r=\"3.5\" fill=\"#000080\"/>"},
    {"disc_filled_otherwise", Disc(true, MakeRgb(255, 255, 0)),
     "<circle cx=\"200.5\" cy=\"50.5\" r=\"3\" fill=\"#ffff00\" stroke=\"#000080\"/>"},
    {"open_disc", Disc(false, 0),
     "<circle cx=\"200.5\" cy=\"50.5\" r=\"3\" fill=\"none\" stroke=\"#000080\"/>"},
    {"text_below_its_top_by_the_ascent", Text(u"平行移動( 1, 0, 0)"),
     "<text x=\"148\" y=\"175.75\" font-family=\"IPAMincho, &quot;Noto Serif CJK JP&quot;\" "
     "font-size=\"18\" fill=\"#ffffff\" xml:space=\"preserve\">平行移動( 1, 0, 0)</text>"},
    {"text_escaped", Text(u"A<B & \"C\"\x01"),
     "xml:space=\"preserve\">A&lt;B &amp; &quot;C&quot; </text>"},
};

class SvgElement : public ::testing::TestWithParam<ElementRow> {};

TEST_P(SvgElement, IsThePrimitiveThroughThePixelCentres)
{
    const std::string svg = SvgOf(GetParam().prim);
    EXPECT_NE(svg.find(GetParam().element), std::string::npos) << svg;
}

INSTANTIATE_TEST_SUITE_P(Table, SvgElement, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSvg, IsThePicturesSizeAtNinetySixPixelsAnInchOnWhiteWithItsTitle)
{
    const std::string svg = SvgOf(Pixel());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    // At 96 pixels to the inch, 321 pixels are 321 / 96 * 25.4 = 84.93 mm and 297 pixels are 78.58
    // mm.
    EXPECT_NE(svg.find("<svg width=\"84.93mm\" height=\"78.58mm\" viewBox=\"0 0 321 297\""),
              std::string::npos);
    EXPECT_NE(svg.find("<title>Tessaro</title>"), std::string::npos);
    // The white background comes before the picture's elements.
    EXPECT_LT(svg.find("<rect width=\"321\" height=\"297\" fill=\"#ffffff\"/>"),
              svg.find("<rect x=\"30\""));
    // No underlay was passed, so no image element may appear.
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(PictureSvg, AnUnderlayIsAPngStretchedOverThePictureBeneathTheList)
{
    // The five bytes encode to eight base64 characters, the last of them padding. No font lookup
    // is given, as the empty list has no text to need one.
    const std::string svg = PictureSvg(PrimitiveList(), 10, 20, u"", nullptr, "\x89PNG\r");
    EXPECT_NE(svg.find("<image width=\"10\" height=\"20\" preserveAspectRatio=\"none\" "
                       "xlink:href=\"data:image/png;base64,iVBORw0=\"/>"),
              std::string::npos)
        << svg;
}

} // namespace
