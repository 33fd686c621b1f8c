#pragma once

#include "widgets/place.h"

#include <QLabel>

#include <functional>

// A label that acts on a click: the list heading, the composite dialog's command labels, and,
// through ClickableImage, the icon shortcuts and the pictures beside dialog buttons.
class ClickableLabel : public QLabel {
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent)
    {
        setAlignment(kCaptionAlignment);
    }
    void SetOnClick(std::function<void()> action) { onClick_ = std::move(action); }
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

// A 32 x 32 picture, shown at its own size or scaled to the control when `scaled` is set.
class ClickableImage : public ClickableLabel {
public:
    ClickableImage(const QString& resource, bool scaled, QWidget* parent);
    // Draws the picture afresh for the zoom (1 = 100 %), sharp at every size.
    void SetZoom(double zoom);

private:
    QString resource_;
    double zoom_ = 1.0;
};
