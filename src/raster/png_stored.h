#pragma once

#include "raster/image.h"

#include <string>

// The picture as a PNG file of its 8-bit RGB pixels, in stored (uncompressed) deflate blocks: a
// plain and always-readable encoding for the rare picture kept only as pixels (the folded part
// of a very long run under an SVG export).
std::string StoredPng(const Image& image);
