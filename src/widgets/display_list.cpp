#include "widgets/display_list.h"

#include "widgets/primitive_qt.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

Qt::PenStyle PenStyleFor(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

QFont ScaledFont(const QFont& f, double scale)
{
    QFont s = f;
    if (f.pixelSize() > 0)
        s.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * scale))));
    else if (f.pointSizeF() > 0) s.setPointSizeF(f.pointSizeF() * scale);
    return s;
}

// The centre of pixel v at the scale.
double Centre(int v, double scale) { return (v + 0.5) * scale; }

// The exact drawing calls of the area at 100 %: cosmetic aliased pens, integer positions.
void DrawAtOne(QPainter& p, const DrawPrimitive& prim)
{
    const QPoint a = ToQPoint(prim.a);
    switch (prim.kind) {
    case DrawPrimitive::Kind::Line: {
        QPen pen(QColor(prim.colour), 1, PenStyleFor(prim.lineStyle));
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (prim.a == prim.b) p.drawPoint(a);
        else p.drawLine(a, ToQPoint(prim.b));
        break;
    }
    case DrawPrimitive::Kind::Point: p.fillRect(QRect(a, QSize(1, 1)), QColor(prim.colour)); break;
    case DrawPrimitive::Kind::Disc:
        p.setPen(QPen(QColor(prim.colour), 1));
        if (prim.filled) p.setBrush(QColor(prim.fill));
        else p.setBrush(Qt::NoBrush);
        p.drawEllipse(a, prim.b.x, prim.b.x);
        break;
    case DrawPrimitive::Kind::Text: {
        const QFont f = ToQFont(prim.font);
        p.setFont(f);
        p.setPen(QColor(prim.colour));
        p.drawText(QPointF(a.x(), a.y() + QFontMetrics(f).ascent()),
                   QString::fromStdU16String(prim.text));
        break;
    }
    }
}

// Every length grows with the scale: a pixel becomes a scale-sized square, a 1-pixel pen a
// scale-wide one through the pixel centres.
void DrawScaled(QPainter& p, const DrawPrimitive& prim, double s, ReplayMode mode)
{
    switch (prim.kind) {
    case DrawPrimitive::Kind::Line: {
        if (prim.a == prim.b) {
            p.fillRect(QRectF(prim.a.x * s, prim.a.y * s, s, s), QColor(prim.colour));
            break;
        }
        QPen pen(QColor(prim.colour), s, PenStyleFor(prim.lineStyle), Qt::SquareCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(Centre(prim.a.x, s), Centre(prim.a.y, s)),
                   QPointF(Centre(prim.b.x, s), Centre(prim.b.y, s)));
        break;
    }
    case DrawPrimitive::Kind::Point:
        p.fillRect(QRectF(prim.a.x * s, prim.a.y * s, s, s), QColor(prim.colour));
        break;
    case DrawPrimitive::Kind::Disc: {
        const double r = prim.b.x * s;
        const QPointF centre(Centre(prim.a.x, s), Centre(prim.a.y, s));
        if (prim.filled && prim.fill == prim.colour) {
            // A disc outlined in its own colour is one filled circle half a pen wider: the same
            // shape without stroking, which a long run's folding would otherwise pay for dearly.
            const double outer = r + s / 2;
            if (mode == ReplayMode::Vector) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(prim.fill));
                p.drawEllipse(centre, outer, outer);
                break;
            }
            // Qt fills an aliased ellipse in whole-pixel bounds by a midpoint routine that drops
            // its top row; a path goes through the general rasteriser, symmetric about the centre.
            QPainterPath circle;
            circle.addEllipse(centre, outer, outer);
            p.fillPath(circle, QColor(prim.fill));
            break;
        }
        p.setPen(QPen(QColor(prim.colour), s));
        if (prim.filled) p.setBrush(QColor(prim.fill));
        else p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
        break;
    }
    case DrawPrimitive::Kind::Text: {
        QFont f = ScaledFont(ToQFont(prim.font), s);
        // A file names the face that was really used, not the name the window asked for.
        if (mode == ReplayMode::Vector) f.setFamily(QFontInfo(f).family());
        p.setFont(f);
        p.setPen(QColor(prim.colour));
        p.drawText(QPointF(prim.a.x * s, prim.a.y * s + QFontMetrics(f).ascent()),
                   QString::fromStdU16String(prim.text));
        break;
    }
    }
}

} // namespace

void DrawPrimitiveAt(QPainter& p, const DrawPrimitive& prim, double scale, ReplayMode mode)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scale == 1.0 && mode == ReplayMode::Pixels) DrawAtOne(p, prim);
    else DrawScaled(p, prim, scale, mode);
}

DisplayList::DisplayList(QSize size, QRgb background) : size_(size), background_(background) {}

void DisplayList::Clear()
{
    base100_ = QImage();
    baseBig_ = QImage();
    list_.Clear();
}

void DisplayList::StartFrom(const QImage& image100)
{
    Clear();
    base100_ = image100;
    baseBig_ = image100.scaled(image100.size() * kBakeScale);
}

std::size_t DisplayList::Count() const { return list_.Count(); }

void DisplayList::Append(const DrawPrimitive& prim, const QImage& image100)
{
    if (!list_.Append(prim)) return;
    if (Count() >= kFoldLimit) Fold(image100);
}

void DisplayList::Fold(const QImage& image100)
{
    QImage big = Render(kBakeScale);
    Clear();
    base100_ = image100;
    baseBig_ = std::move(big);
}

void DisplayList::Replay(QPainter& p, double scale, ReplayMode mode) const
{
    const QRectF whole(0, 0, size_.width() * scale, size_.height() * scale);
    p.fillRect(whole, QColor(background_));
    if (!base100_.isNull()) {
        if (scale == 1.0) {
            p.drawImage(QPoint(0, 0), base100_);
        } else {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform, scale != kBakeScale);
            p.drawImage(whole, baseBig_);
            p.restore();
        }
    }
    ForEach([&](const DrawPrimitive& prim) { DrawPrimitiveAt(p, prim, scale, mode); });
}

QImage DisplayList::Render(double scale) const
{
    const QSize px(static_cast<int>(std::ceil(size_.width() * scale)),
                   static_cast<int>(std::ceil(size_.height() * scale)));
    QImage img(px, QImage::Format_RGB32);
    QPainter p(&img);
    Replay(p, scale);
    return img;
}
