/*
 * A widget that draws into an off-screen image and copies it to the screen inside a one-pixel
 * frame. The drawing methods take real coordinates, reject or cut what lies outside before
 * converting to int, and then call Changed, which limits screen updates to about one per kFrameMs.
 * Line, LineTo, PSet and Print share the current position curX_, curY_; Circle neither uses nor
 * moves it. Drawing code that must not wait for the timer calls FlushToScreen.
 */
#include "platform/widgets/picture_area.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Pixel coordinates beyond this are far outside the area; int conversion stays defined below it.
constexpr double kFar = 1.0e6;

// About 60 screen updates a second: a long run draws thousands of positions a second, and
// bringing the window up to date after each would cost far more than the drawing.
constexpr qint64 kFrameMs = 16;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Rounds halves upward on both sides of zero: 2.5 gives 3, -0.5 gives 0 and -1.5 gives -1. A cast
// alone would cut toward zero and make the pixels around 0 uneven.
int ToPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool Far(double x, double y) { return std::fabs(x) > kFar || std::fabs(y) > kFar; }

// A far end is brought in along the segment's direction, taken from the near end, so that the
// part near the area keeps its precision. Two far ends count as outside.
bool BringInFarEnd(double nx, double ny, double& fx, double& fy)
{
    const double dx = fx - nx, dy = fy - ny;
    const double len = std::hypot(dx, dy);
    if (!std::isfinite(len) || len == 0.0) return false;
    // The new end lies kFar from the near one: from (0, 0), an end at (3e9, 4e9) has length 5e9
    // and becomes (6e5, 8e5).
    fx = nx + dx / len * kFar;
    fy = ny + dy / len * kFar;
    return true;
}

// Cuts the segment to the rectangle [lo, hi] (Liang-Barsky); false when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lox, double loy,
                 double hix, double hiy)
{
    if (!Finite(x1, y1) || !Finite(x2, y2)) return false;
    const bool far1 = Far(x1, y1), far2 = Far(x2, y2);
    if (far1 && far2) return false;
    if (far1 && !BringInFarEnd(x2, y2, x1, y1)) return false;
    if (far2 && !BringInFarEnd(x1, y1, x2, y2)) return false;
    // The part kept runs from t0 to t1 as fractions of the segment. Each of the four edges can
    // only raise t0 or lower t1, and the segment is gone once they cross.
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    if (!Finite(dx, dy)) return false;
    // A negative p means the segment enters across that edge, a positive one that it leaves. With
    // x limits -1 and 100, a level line from x = -51 to 149 has dx = 200: entering gives -50 /
    // -200 = 0.25, leaving 151 / 200 = 0.755, so x runs from -1 to 100.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lox, hix - x1, y1 - loy, hiy - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: there is no crossing to compute, and a negative q means the whole
        // segment is outside.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0.0) {
                if (r > t1) return false;
                if (r > t0) t0 = r;
            } else {
                if (r < t0) return false;
                if (r < t1) t1 = r;
            }
        }
    }
    // Both ends are computed before either is stored, because the second still needs the uncut x1
    // and y1.
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1; y1 = ny1; x2 = nx2; y2 = ny2;
    return true;
}

Qt::PenStyle PenStyleFor(int style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

PictureArea::PictureArea(QSize outerSize, QColor background, QColor foreground, const QFont& font,
                         QWidget* parent)
    : QWidget(parent),
      image_(outerSize.shrunkBy(QMargins(1, 1, 1, 1)), QImage::Format_RGB32),
      back_(background.rgb()),
      fore_(foreground.rgb())
{
    setFixedSize(outerSize);
    setFont(font);
    // Qt need not erase the background first, since paintEvent covers the whole widget with frame
    // and image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(back_);
    pendingUpdate_.setSingleShot(true);
    connect(&pendingUpdate_, &QTimer::timeout, this, [this] { UpdateScreen(); });
}

void PictureArea::Cls()
{
    image_.fill(back_);
    curX_ = 0;
    curY_ = 0;
    Changed();
}

void PictureArea::SetImage(const QImage& image)
{
    // The image keeps the size the constructor gave it; a picture of another size is ignored.
    if (image.size() != image_.size()) return;
    image_ = image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void PictureArea::SetPosition(double x, double y)
{
    curX_ = x;
    curY_ = y;
}

void PictureArea::Line(double x1, double y1, double x2, double y2, QRgb colour)
{
    // The position moves to the uncut end even if nothing is visible, so a following LineTo starts
    // from the right place. The start was passed by value and is not disturbed.
    curX_ = x2;
    curY_ = y2;
    double ax = x1, ay = y1, bx = x2, by = y2;
    // The limits lie one pixel outside the image, so a cut end falls off the picture and not on
    // its border.
    if (!ClipSegment(ax, ay, bx, by, -1.0, -1.0, image_.width(), image_.height())) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(colour), 1, PenStyleFor(lineStyle_));
    pen.setCosmetic(true);
    p.setPen(pen);
    const QPoint a(ToPixel(ax), ToPixel(ay)), b(ToPixel(bx), ToPixel(by));
    if (a == b) p.drawPoint(a);
    else p.drawLine(a, b);
    Changed();
}

void PictureArea::LineTo(double x, double y, QRgb colour) { Line(curX_, curY_, x, y, colour); }

void PictureArea::PSet(double x, double y, QRgb colour)
{
    curX_ = x;
    curY_ = y;
    if (!Finite(x, y)) return;
    // Checked before ToPixel to keep the int conversion in range. The valid test below is still
    // needed: x = -0.6 passes here but rounds to -1.
    if (x < -1 || y < -1 || x > image_.width() || y > image_.height()) return;
    const int px = ToPixel(x), py = ToPixel(y);
    if (image_.valid(px, py)) {
        image_.setPixel(px, py, colour);
        Changed();
    }
}

void PictureArea::Circle(double x, double y, double radius, QRgb colour)
{
    if (!Finite(x, y) || !std::isfinite(radius)) return;
    if (x < -kFar || x > kFar || y < -kFar || y > kFar) return;
    const int cx = ToPixel(x), cy = ToPixel(y);
    const int r = ToPixel(radius);
    // Skips a circle whose bounding square misses the image.
    if (cx + r < 0 || cy + r < 0 || cx - r >= image_.width() || cy - r >= image_.height()) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(colour), 1));
    if (fillSolid_) p.setBrush(QColor(fill_));
    else p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(cx, cy), r, r);
    Changed();
}

// Lines step by the font's pixel size, as the designed font does; a substitute's metrics may be taller.
int PictureArea::LineHeight() const
{
    const int px = font().pixelSize();
    return px > 0 ? px : QFontInfo(font()).pixelSize();
}

void PictureArea::Print(const QString& text)
{
    const QFontMetrics fm(font());
    const QStringList parts = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // A line break returns to x = 0, not to where the text began. With 12-pixel lines,
            // "A\r\nB" from (30, 40) puts A there and B at (0, 52), and leaves the position at (0,
            // 64).
            curX_ = 0;
            curY_ += LineHeight();
        }
        if (!parts[i].isEmpty() && Finite(curX_, curY_) && std::fabs(curX_) < kFar &&
            std::fabs(curY_) < kFar) {
            QPainter p(&image_);
            p.setFont(font());
            p.setPen(QColor(fore_));
            // The position is the top of the text, while drawText wants the baseline, hence the
            // ascent.
            p.drawText(QPointF(ToPixel(curX_), ToPixel(curY_) + fm.ascent()), parts[i]);
            Changed();
        }
    }
    curX_ = 0;
    curY_ += LineHeight();
}

void PictureArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.drawImage(1, 1, image_);
}

// Accepted so that the press does not go on to the parent widget.
void PictureArea::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureArea::Changed()
{
    if (pendingUpdate_.isActive()) return;
    // The first change updates at once. Later ones wait out the rest of the frame: 10 ms after the
    // last update the timer gets 6 ms, and changes until then share that update.
    const qint64 since = lastUpdate_.isValid() ? lastUpdate_.elapsed() : kFrameMs;
    if (since >= kFrameMs) UpdateScreen();
    else pendingUpdate_.start(static_cast<int>(kFrameMs - since));
}

void PictureArea::UpdateScreen()
{
    // Stopping the timer keeps an early flush from being followed by a needless second update.
    pendingUpdate_.stop();
    lastUpdate_.start();
    update();
}

void PictureArea::FlushToScreen()
{
    if (pendingUpdate_.isActive()) UpdateScreen();
}
