#pragma once

#include <QLabel>

#include <functional>

// A picture that acts on a click: the icon shortcuts and the pictures beside dialog buttons.
// A 32 x 32 picture is shown at its own size, or scaled to the control when `scaled` is set.
class ClickableImage : public QLabel {
public:
    ClickableImage(const QString& resource, bool scaled, QWidget* parent);
    void SetOnClick(std::function<void()> action) { onClick_ = std::move(action); }
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};
