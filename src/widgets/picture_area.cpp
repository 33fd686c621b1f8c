#include "widgets/picture_area.h"

#include "raster/segment_clip.h"
#include "widgets/primitive_qt.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// About 60 screen updates a second: a long run draws thousands of positions a second, and
// bringing the window up to date after each would cost far more than the drawing.
constexpr qint64 kFrameMs = 16;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

int ToPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Styles outside the five known ones draw solid, as before they were stored.
LineStyle KnownStyle(int style)
{
    return style >= 1 && style <= 4 ? static_cast<LineStyle>(style) : LineStyle::Solid;
}

} // namespace

PictureArea::PictureArea(QSize outerSize, QColor background, QColor foreground, const QFont& font,
                         QWidget* parent)
    : QWidget(parent),
      inner_(outerSize.shrunkBy(QMargins(1, 1, 1, 1))),
      image_(inner_, QImage::Format_RGB32),
      list_(inner_, background.rgb()),
      back_(background.rgb())
{
    state_.fore = foreground.rgb();
    setFixedSize(outerSize);
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(back_);
    pendingUpdate_.setSingleShot(true);
    connect(&pendingUpdate_, &QTimer::timeout, this, [this] { UpdateScreen(); });
}

void PictureArea::Cls()
{
    image_.fill(back_);
    list_.Clear();
    repeats_.Forget();
    if (!zoomed_.isNull()) zoomed_.fill(back_);
    state_.curX = 0;
    state_.curY = 0;
    Changed();
}

void PictureArea::SetImage(const QImage& image)
{
    if (image.size() != image_.size()) return;
    image_ = image.convertToFormat(QImage::Format_RGB32);
    list_.StartFrom(image_);
    repeats_.Forget();
    RebuildZoomed();
    Changed();
}

void PictureArea::SetPosition(double x, double y)
{
    state_.curX = x;
    state_.curY = y;
}

void PictureArea::Draw(const DrawPrimitive& prim)
{
    if (repeats_.Repeats(prim)) return;
    if (prim.kind == DrawPrimitive::Kind::Point) {
        image_.setPixel(ToQPoint(prim.a), prim.colour);
    } else {
        QPainter p(&image_);
        DrawPrimitiveAt(p, prim, 1.0);
    }
    list_.Append(prim, image_);
    if (!zoomed_.isNull()) {
        // Drawn in device pixels: a painter would otherwise scale by the ratio a second time.
        const qreal ratio = zoomed_.devicePixelRatio();
        zoomed_.setDevicePixelRatio(1.0);
        {
            QPainter p(&zoomed_);
            DrawPrimitiveAt(p, prim, ScreenScale());
        }
        zoomed_.setDevicePixelRatio(ratio);
    }
    Changed();
}

void PictureArea::Line(double x1, double y1, double x2, double y2, QRgb colour)
{
    state_.curX = x2;
    state_.curY = y2;
    const auto clipped =
        ClipSegment({x1, y1, x2, y2}, {-1.0, -1.0, static_cast<double>(image_.width()),
                                       static_cast<double>(image_.height())});
    if (!clipped) return;
    const Segment& s = clipped->inside;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Line;
    prim.colour = colour;
    prim.lineStyle = KnownStyle(state_.lineStyle);
    prim.a = {ToPixel(s.x1), ToPixel(s.y1)};
    prim.b = {ToPixel(s.x2), ToPixel(s.y2)};
    Draw(prim);
}

void PictureArea::LineTo(double x, double y, QRgb colour)
{
    Line(state_.curX, state_.curY, x, y, colour);
}

void PictureArea::PSet(double x, double y, QRgb colour)
{
    state_.curX = x;
    state_.curY = y;
    if (!Finite(x, y)) return;
    if (x < -1 || y < -1 || x > image_.width() || y > image_.height()) return;
    const int px = ToPixel(x), py = ToPixel(y);
    if (!image_.valid(px, py)) return;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Point;
    prim.colour = colour;
    prim.a = {px, py};
    Draw(prim);
}

void PictureArea::Circle(double x, double y, double radius, QRgb colour)
{
    if (!Finite(x, y) || !std::isfinite(radius)) return;
    if (x < -kFarPixels || x > kFarPixels || y < -kFarPixels || y > kFarPixels ||
        std::fabs(radius) > kFarPixels)
        return;
    const int cx = ToPixel(x), cy = ToPixel(y);
    const int r = ToPixel(radius);
    if (cx + r < 0 || cy + r < 0 || cx - r >= image_.width() || cy - r >= image_.height()) return;
    DrawPrimitive prim;
    prim.kind = DrawPrimitive::Kind::Disc;
    prim.colour = colour;
    prim.filled = state_.fillSolid;
    // An open disc keeps the start fill, so that it equals the same disc drawn in another fill.
    if (prim.filled) prim.fill = state_.fill;
    prim.a = {cx, cy};
    prim.b = {r, 0};
    Draw(prim);
}

// Lines step by the font's pixel size, as the designed font does; a substitute's metrics may be taller.
int PictureArea::LineHeight() const
{
    const int px = font().pixelSize();
    return px > 0 ? px : QFontInfo(font()).pixelSize();
}

void PictureArea::Print(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            state_.curX = 0;
            state_.curY += LineHeight();
        }
        if (!parts[i].isEmpty() && Finite(state_.curX, state_.curY) &&
            std::fabs(state_.curX) < kFarPixels && std::fabs(state_.curY) < kFarPixels) {
            DrawPrimitive prim;
            prim.kind = DrawPrimitive::Kind::Text;
            prim.colour = state_.fore;
            prim.a = {ToPixel(state_.curX), ToPixel(state_.curY)};
            prim.text = parts[i].toStdU16String();
            prim.font = ToTextFont(font());
            Draw(prim);
        }
    }
    state_.curX = 0;
    state_.curY += LineHeight();
}

SavedPicture PictureArea::Save() const
{
    SavedPicture s;
    s.list = list_;
    s.state = state_;
    return s;
}

void PictureArea::Restore(const SavedPicture& saved)
{
    // A picture taken from an area of another size (or never taken) is not put back.
    if (saved.list.Size() != inner_) return;
    list_ = saved.list;
    repeats_.Forget();
    image_ = list_.Render(1.0);
    state_ = saved.state;
    RebuildZoomed();
    Changed();
}

void PictureArea::SetZoom(double zoom)
{
    if (!(zoom > 0.0) || zoom > 16.0) return;
    zoom_ = zoom;
    const int bw = BorderWidth();
    setFixedSize(static_cast<int>(std::ceil(inner_.width() * zoom_)) + 2 * bw,
                 static_cast<int>(std::ceil(inner_.height() * zoom_)) + 2 * bw);
    RebuildZoomed();
    Changed();
}

QPointF PictureArea::InnerPixelAt(QPoint widgetPos) const
{
    // From the centre of the screen pixel, so that a zoomed pixel's every part means one pixel.
    const double bw = BorderWidth();
    return QPointF((widgetPos.x() + 0.5 - bw) / zoom_ - 0.5,
                   (widgetPos.y() + 0.5 - bw) / zoom_ - 0.5);
}

int PictureArea::BorderWidth() const { return std::max(1, static_cast<int>(std::lround(zoom_))); }

double PictureArea::ScreenScale() const { return zoom_ * devicePixelRatioF(); }

void PictureArea::RebuildZoomed()
{
    const double scale = ScreenScale();
    if (scale == 1.0) {
        zoomed_ = QImage();
        return;
    }
    zoomed_ = list_.Render(scale);
    zoomed_.setDevicePixelRatio(devicePixelRatioF());
}

void PictureArea::paintEvent(QPaintEvent*)
{
    // A move to a screen of another pixel ratio needs a new replay.
    const bool wantZoomed = ScreenScale() != 1.0;
    if (wantZoomed != !zoomed_.isNull() ||
        (wantZoomed && zoomed_.devicePixelRatio() != devicePixelRatioF()))
        RebuildZoomed();
    QPainter p(this);
    if (zoomed_.isNull()) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.drawImage(1, 1, image_);
        return;
    }
    const int bw = BorderWidth();
    p.fillRect(rect(), QColor(128, 128, 128));
    p.drawImage(QPoint(bw, bw), zoomed_);
}

void PictureArea::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureArea::Changed()
{
    if (pendingUpdate_.isActive()) return;
    const qint64 since = lastUpdate_.isValid() ? lastUpdate_.elapsed() : kFrameMs;
    if (since >= kFrameMs) UpdateScreen();
    else pendingUpdate_.start(static_cast<int>(kFrameMs - since));
}

void PictureArea::UpdateScreen()
{
    pendingUpdate_.stop();
    lastUpdate_.start();
    update();
}

void PictureArea::FlushToScreen()
{
    if (pendingUpdate_.isActive()) UpdateScreen();
}
