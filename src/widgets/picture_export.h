#pragma once

#include "widgets/display_list.h"

#include <QByteArray>
#include <QString>

class QMimeData;

// The outputs of a picture, each a replay of its display list on a white page.
enum class PictureFormat { Png, Svg, Pdf };

// PNG of the picture at scale (1 = the pixels of the screen at 100 %).
QByteArray PicturePng(const DisplayList& list, double scale);
// SVG by the core's one writer: one element per line, pixel, disc and text; pixels are the user
// units.
QByteArray PictureSvg(const DisplayList& list, const QString& title);
// A one-page PDF the size of the picture (96 pixels to the inch), drawn as vectors.
QByteArray PicturePdf(const DisplayList& list, const QString& title);
QByteArray PictureBytes(const DisplayList& list, PictureFormat format, double scale,
                        const QString& title);

// The clipboard's content: the picture as PNG at scale and as SVG, and text as plain text.
QMimeData* PictureMimeData(const DisplayList& list, double scale, const QString& text);

// The format a file name asks for by its suffix; PNG when it names none of the three.
PictureFormat PictureFormatFor(const QString& path);
