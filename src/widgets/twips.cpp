#include "widgets/twips.h"

#include "widgets/clickable_image.h"
#include "widgets/picture_area.h"

#include <QApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

int zoomPercent = 100;
QPoint windowsOffset;

const char* const kGeometry = "tessaro.twipsGeometry";
const char* const kPosition = "tessaro.twipsPosition";
const char* const kWindowSize = "tessaro.twipsWindowSize";
const char* const kFontPixels = "tessaro.designFontPixels";
const char* const kLaidOut = "tessaro.laidOutAt";

// The zoom, the content's offset and the windows' offset a window was last laid out at, as one value.
QVariantList LayoutKey(QPoint offset, int zoom = TwipsZoom(), QPoint windows = windowsOffset)
{
    return {zoom, offset, windows};
}

// A zoomed window that fits the screen is moved onto it; at 100 % the places stay as designed.
QPoint KeptOnScreen(const QWidget* window, QPoint at)
{
    const QScreen* screen = window->screen();
    if (TwipsZoom() == 100 || !screen) return at;
    const QRect free = screen->availableGeometry();
    const QSize size = window->size();
    return QPoint(std::max(free.left(), std::min(at.x(), free.right() + 1 - size.width())),
                  std::max(free.top(), std::min(at.y(), free.bottom() + 1 - size.height())));
}

void ApplyToControl(QWidget* w, QPoint offset)
{
    const QVariant g = w->property(kGeometry);
    if (g.isValid()) w->setGeometry(TwipsRect(g.toRect()).translated(offset));
    const QVariant p = w->property(kPosition);
    // A window the user can see stays where it is; hidden ones open at their zoomed place.
    if (p.isValid() && !(w->isWindow() && w->isVisible())) {
        const QPoint at = QPoint(Twips(p.toPoint().x()), Twips(p.toPoint().y())) + offset +
                          (w->isWindow() ? windowsOffset : QPoint());
        w->move(w->isWindow() ? KeptOnScreen(w, at) : at);
    }
    if (auto* area = dynamic_cast<PictureArea*>(w)) {
        // Its font draws the 100 % picture; the zoom is the replay's.
        area->SetZoom(TwipsZoom() / 100.0);
        return;
    }
    if (auto* image = dynamic_cast<ClickableImage*>(w)) image->SetZoom(TwipsZoom() / 100.0);
    if (w->testAttribute(Qt::WA_SetFont)) {
        QVariant design = w->property(kFontPixels);
        if (!design.isValid() && w->font().pixelSize() > 0) {
            design = w->font().pixelSize();
            w->setProperty(kFontPixels, design);
        }
        if (design.isValid()) {
            QFont f = w->font();
            f.setPixelSize(ZoomedPixels(design.toInt()));
            w->setFont(f);
        }
    }
}

} // namespace

int TwipsZoom() { return zoomPercent; }

void SetWindowsOffset(QPoint offset) { windowsOffset = offset; }

void SetTwipsZoom(int percent) { zoomPercent = std::clamp(percent, 25, 800); }

int ZoomedPixels(int pixels) { return std::max(1, pixels * zoomPercent / 100); }

void SetTwipsGeometry(QWidget* w, QRect twips)
{
    w->setProperty(kGeometry, twips);
    w->setGeometry(TwipsRect(twips));
}

void SetTwipsPosition(QWidget* w, QPoint twips)
{
    w->setProperty(kPosition, twips);
    w->move(Twips(twips.x()), Twips(twips.y()));
}

void SetTwipsWindow(QWidget* window, QSize twips, QPoint twipsPosition)
{
    window->setProperty(kWindowSize, twips);
    // Its fonts are still at their design sizes, as at 100 %.
    window->setProperty(kLaidOut, LayoutKey(QPoint(), 100, QPoint()));
    window->setFixedSize(Twips(twips.width()), Twips(twips.height()));
    SetTwipsPosition(window, twipsPosition);
}

QSize TwipsWindowSize(const QWidget* window) { return window->property(kWindowSize).toSize(); }

void ApplyZoomToApplicationFont()
{
    static int design = 0;
    QFont f = QApplication::font();
    if (design == 0) design = f.pixelSize();
    if (design <= 0) return;
    f.setPixelSize(ZoomedPixels(design));
    QApplication::setFont(f);
}

void ApplyZoom(QWidget* window, QPoint offset)
{
    const QVariant size = window->property(kWindowSize);
    // Only the program's own windows, and only when the zoom changed: at the same zoom nothing moves.
    if (!size.isValid() || window->property(kLaidOut).toList() == LayoutKey(offset)) return;
    window->setProperty(kLaidOut, LayoutKey(offset));
    if (!window->isFullScreen())
        window->setFixedSize(Twips(size.toSize().width()), Twips(size.toSize().height()));
    ApplyToControl(window, QPoint());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow()) continue;
        ApplyToControl(child, child->parentWidget() == window ? offset : QPoint());
    }
}
