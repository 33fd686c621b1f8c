#pragma once

#include "raster/primitive_list.h"

#include <functional>
#include <string>
#include <string_view>

// How a front end writes a text's font in an SVG: the family (a CSS font list, UTF-8) and how far
// below a text's top its baseline stands at that size, in pixels.
struct SvgFont {
    std::string family;
    double ascent = 0;
};
using SvgFontOf = std::function<SvgFont(const TextFont&)>;

// The picture of width × height pixels as an SVG file (UTF-8): sized in millimetres at 96 pixels
// an inch with the pixels as its user units, titled, on white, then every primitive in order as
// the desktop's vector replay draws it, through the pixel centres: a line a 1-pixel stroke with
// square ends in its pen's dash pattern, a pixel a 1-pixel square, a disc a circle (one filled
// circle half a pixel wider when outlined in its fill colour), a text in the front end's font
// with its top-left corner at its point. underlayPng, when not empty, is a PNG of what was drawn
// before the list (the folded part of a long run), stretched over the picture beneath it. The
// one SVG writer: the desktop's file and clipboard and the page's download all call it.
std::string PictureSvg(const PrimitiveList& list, int width, int height, std::u16string_view title,
                       const SvgFontOf& fontOf, std::string_view underlayPng = {});
