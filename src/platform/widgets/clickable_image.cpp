/*
 * Turns a left-button release on a label into a call of its callback, when one is set;
 * ClickableImage is such a label showing an icon.
 */
#include "platform/widgets/clickable_image.h"

#include <QIcon>
#include <QMouseEvent>

void ClickableLabel::Click()
{
    if (onClick_) onClick_();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, so dragging off the label before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QLabel::mouseReleaseEvent(event);
}

ClickableImage::ClickableImage(const QString& resource, bool scaled, QWidget* parent)
    : ClickableLabel(QString(), parent)
{
    setPixmap(QIcon(resource).pixmap(QSize(32, 32)));
    setScaledContents(scaled);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
