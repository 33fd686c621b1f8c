/*
 * Counts or tests pixels by colour with the alpha byte masked off, so 0xff0000ff and 0x000000ff
 * are the same blue.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Pixels of the given colour inside r (clipped to the image).
inline int CountColour(const QImage& img, QRgb colour, QRect r = QRect())
{
    // An r wholly outside the image leaves an empty intersection, and the count is 0.
    if (r.isNull()) r = img.rect();
    r = r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}

inline bool IsColour(const QImage& img, int x, int y, QRgb colour)
{
    return img.valid(x, y) && (img.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
}
