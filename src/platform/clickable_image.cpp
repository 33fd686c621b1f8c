/*
 * Shows an icon in a label and runs the stored action when the left button is released over it.
 */
#include "platform/clickable_image.h"

#include <QIcon>
#include <QMouseEvent>

ClickableImage::ClickableImage(const QString& resource, bool scaled, QWidget* parent)
    : QLabel(parent)
{
    QIcon icon(resource);
    setPixmap(icon.pixmap(QSize(32, 32)));
    setScaledContents(scaled);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickableImage::Click()
{
    if (onClick_) onClick_();
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QLabel::mouseReleaseEvent(event);
}
