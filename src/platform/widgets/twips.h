#pragma once

#include <QRect>

// Window geometry is given in twips; 15 twips make one pixel at the design resolution.
constexpr int Twips(int twips) { return twips / 15; }
constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
constexpr QRect TwipsRect(QRect twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}
