#include "widgets/zoom_style.h"

#include "widgets/twips.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The style's arrow glyph: 8 pixels at 100 %, in the text colour at 160/255 over the button.
constexpr int kArrowPixels = 8;

void DrawArrow(QPainter* painter, QRectF box, Qt::ArrowType type, QColor colour)
{
    const double size = std::min({kArrowPixels * TwipsZoom() / 100.0, box.width(), box.height()});
    const QPointF c = box.center();
    const double h = size / 2, w = size / 4;
    QPolygonF arrow;
    switch (type) {
    case Qt::LeftArrow:
        arrow << QPointF(c.x() - w, c.y()) << QPointF(c.x() + w, c.y() - h)
              << QPointF(c.x() + w, c.y() + h);
        break;
    case Qt::RightArrow:
        arrow << QPointF(c.x() + w, c.y()) << QPointF(c.x() - w, c.y() - h)
              << QPointF(c.x() - w, c.y() + h);
        break;
    case Qt::UpArrow:
        arrow << QPointF(c.x(), c.y() - w) << QPointF(c.x() - h, c.y() + w)
              << QPointF(c.x() + h, c.y() + w);
        break;
    default:
        arrow << QPointF(c.x(), c.y() + w) << QPointF(c.x() - h, c.y() - w)
              << QPointF(c.x() + h, c.y() - w);
        break;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(arrow);
    painter->restore();
}

// The gap SetLabelGap gave a widget, or -1.
constexpr char kLabelGap[] = "tessaroLabelGap";
int LabelGap(const QWidget* widget)
{
    if (!widget) return -1;
    const QVariant gap = widget->property(kLabelGap);
    return gap.isValid() ? gap.toInt() : -1;
}

// Fusion draws every group box frame from this image of Qt's. Loaded the usual way, its first
// reading asks each image plugin whether it reads PNG and so maps them all, though Qt's own PNG
// reader is the one that answers; read once with no plugin folder in view, it is in the pixmap
// cache, where the style's later loads find it.
void PreloadGroupBoxFrame(const QStyle& style)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(&style);
    const QStyle* base = proxy ? proxy->baseStyle() : &style;
    if (base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    const QStringList folders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QCoreApplication::setLibraryPaths(folders);
}

} // namespace

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    if (metric == PM_RadioButtonLabelSpacing && LabelGap(widget) >= 0) return LabelGap(widget);
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin: return pixels * TwipsZoom() / 100;
    default: return pixels;
    }
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || TwipsZoom() <= 100) return;
    // Opaque, so that the style's smaller glyph underneath does not show darker.
    const QColor button = bar->palette.button().color(), text = bar->palette.windowText().color();
    const auto mix = [](int a, int b) { return (a * 160 + b * 95) / 255; };
    const QColor colour(mix(text.red(), button.red()), mix(text.green(), button.green()),
                        mix(text.blue(), button.blue()));
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool mirrored = bar->direction == Qt::RightToLeft;
    const struct {
        SubControl part;
        Qt::ArrowType arrow;
    } parts[] = {{SC_ScrollBarSubLine,
                  horizontal ? (mirrored ? Qt::RightArrow : Qt::LeftArrow) : Qt::UpArrow},
                 {SC_ScrollBarAddLine,
                  horizontal ? (mirrored ? Qt::LeftArrow : Qt::RightArrow) : Qt::DownArrow}};
    for (const auto& p : parts) {
        const QRect box = subControlRect(CC_ScrollBar, bar, p.part, widget);
        if (box.isValid()) DrawArrow(painter, box, p.arrow, colour);
    }
}

// The layout a style sheet's spacing gives an option: the circle centred on the left, the caption
// the gap after it, and the whole button as its focus and click area.
QRect ZoomStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const
{
    const int gap = LabelGap(widget);
    if (gap < 0) return QProxyStyle::subElementRect(element, option, widget);
    const QRect r = option->rect;
    switch (element) {
    case SE_RadioButtonIndicator: {
        const QSize circle(pixelMetric(PM_ExclusiveIndicatorWidth, option, widget),
                           pixelMetric(PM_ExclusiveIndicatorHeight, option, widget));
        return alignedRect(option->direction, Qt::AlignLeft | Qt::AlignVCenter, circle, r);
    }
    case SE_RadioButtonContents: {
        const QRect circle = visualRect(option->direction, r,
                                        subElementRect(SE_RadioButtonIndicator, option, widget));
        return visualRect(option->direction, r,
                          QRect(circle.left() + circle.width() + gap, r.y(),
                                r.width() - circle.width() - gap, r.height()));
    }
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect: return r;
    default: return QProxyStyle::subElementRect(element, option, widget);
    }
}

void ZoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_RadioButton && LabelGap(widget) >= 0)
        QCommonStyle::drawControl(element, option, painter, widget);
    else QProxyStyle::drawControl(element, option, painter, widget);
}

QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    const int gap = LabelGap(widget);
    if (type == CT_RadioButton && gap >= 0)
        return QSize(
            size.width() + pixelMetric(PM_ExclusiveIndicatorWidth, option, widget) + gap,
            std::max(size.height(), pixelMetric(PM_ExclusiveIndicatorHeight, option, widget)));
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void SetLabelGap(QWidget* option, int pixels) { option->setProperty(kLabelGap, pixels); }

void InstallZoomStyle()
{
    auto* style = new ZoomStyle;
    QApplication::setStyle(style);
    PreloadGroupBoxFrame(*style);
}
