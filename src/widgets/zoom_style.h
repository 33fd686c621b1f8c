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
    // An option with a gap of its own (SetLabelGap) is laid out and drawn around that gap.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// The caption of this option button starts pixels after its circle at every zoom, as the style
// sheet "QRadioButton { spacing: 1px; }" would place it, pixel for pixel, without the style
// sheet machinery that a sheet brings into the program.
void SetLabelGap(QWidget* option, int pixels);

// Puts the zooming style in place for the whole application (it takes the style's ownership).
void InstallZoomStyle();
