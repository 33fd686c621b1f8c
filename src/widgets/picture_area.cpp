#include "widgets/picture_area.h"

#include "widgets/primitive_qt.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// About 60 screen updates a second: a long run draws thousands of positions a second, and
// bringing the window up to date after each would cost far more than the drawing.
constexpr qint64 kFrameMs = 16;

} // namespace

PictureArea::PictureArea(QSize outerSize, QColor background, QColor foreground, const QFont& font,
                         QWidget* parent)
    : QWidget(parent),
      Surface(outerSize.width() - 2, outerSize.height() - 2, background.rgb(), foreground.rgb(),
              ToTextFont(font)),
      inner_(outerSize.shrunkBy(QMargins(1, 1, 1, 1))),
      image_(inner_, QImage::Format_RGB32),
      list_(inner_, background.rgb())
{
    setFixedSize(outerSize);
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(BackColor());
    // Wrapping measures in the widget's own font, as the panel shows it.
    SetTextWidth([this](std::u16string_view text) {
        return QFontMetricsF(this->font())
            .horizontalAdvance(QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                                    qsizetype(text.size())));
    });
    pendingUpdate_.setSingleShot(true);
    connect(&pendingUpdate_, &QTimer::timeout, this, [this] { UpdateScreen(); });
}

void PictureArea::Erase()
{
    image_.fill(BackColor());
    list_.Clear();
    repeats_.Forget();
    if (!zoomed_.isNull()) zoomed_.fill(BackColor());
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

SavedPicture PictureArea::Save() const
{
    SavedPicture s;
    s.list = list_;
    s.state = State();
    return s;
}

void PictureArea::Restore(const SavedPicture& saved)
{
    // A picture taken from an area of another size (or never taken) is not put back.
    if (saved.list.Size() != inner_) return;
    list_ = saved.list;
    repeats_.Forget();
    image_ = list_.Render(1.0);
    SetState(saved.state);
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

void PictureArea::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) SetFont(ToTextFont(font()));
    QWidget::changeEvent(event);
}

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
