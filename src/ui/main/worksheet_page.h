#pragma once

#include "ui/main/worksheet.h"

#include <QFont>
#include <QRectF>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

// Where each piece of the one-page worksheet stands on a page: the title, the picture fitted to
// the width (smaller only when the rest would not fit), then the history rows on the left and
// the vertex table on the right, in a type size that lets everything fit.
struct WorksheetLayout {
    struct Text {
        QRectF rect;
        QString text;
        bool heading = false;
    };
    QRectF picture;
    QFont titleFont, bodyFont;
    std::vector<Text> texts;
};

WorksheetLayout LayOutWorksheet(const Worksheet& sheet, const QRectF& page, QSize pictureSize);

// Paints the picture at scale onto p, whose origin is the picture's top-left corner.
using PicturePainter = std::function<void(QPainter& p, double scale)>;

// Paints the worksheet onto any painter: a printer's, a PDF writer's, an image's.
void PaintWorksheet(QPainter& p, const QRectF& page, const Worksheet& sheet, QSize pictureSize,
                    const PicturePainter& paintPicture);
