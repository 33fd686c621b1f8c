#pragma once

#include <QProxyStyle>

// The application's style with the sizes of its option circles, check boxes, scroll bars (and
// their arrows) and of the gaps beside the indicators times the zoom, so that a projected choice
// can be seen from the back of the room. At 100 % it answers exactly as the style it wraps.
class ZoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A scroll bar's arrows drawn at the zoom too: the style keeps their glyphs at a fixed size.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Puts the zooming style in place for the whole application (it takes the style's ownership).
void InstallZoomStyle();
