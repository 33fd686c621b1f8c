/*
 * Serves one constant table of picture types, whose suffixes carry no dot.
 */
#include "menu/picture_files.h"

const std::vector<PictureFileType>& PictureFileTypes()
{
    static const std::vector<PictureFileType> types = {
        {"PNG 画像", "png"},
        {"SVG 画像", "svg"},
        {"PDF 文書", "pdf"},
    };
    return types;
}
