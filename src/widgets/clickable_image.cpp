/*
 * Labels that run an action when the left button is released inside them, so dragging off before
 * release cancels the click; the image variant also redraws its icon for each zoom.
 */
#include "widgets/clickable_image.h"

#include "widgets/icon_pixmap.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

void ClickableLabel::Click()
{
    if (onClick_) onClick_();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QLabel::mouseReleaseEvent(event);
}

ClickableImage::ClickableImage(const QString& resource, bool scaled, QWidget* parent)
    : ClickableLabel(QString(), parent),
      resource_(resource)
{
    setPixmap(IconPixmap(resource, 32));
    setScaledContents(scaled);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickableImage::SetZoom(double zoom)
{
    if (zoom == zoom_ || !(zoom > 0.0)) return;
    zoom_ = zoom;
    // Zoom 1.25 gives 40 pixels; a tiny zoom still gives 1.
    const int side = std::max(1, static_cast<int>(std::lround(32 * zoom)));
    setPixmap(IconPixmap(resource_, side));
}
