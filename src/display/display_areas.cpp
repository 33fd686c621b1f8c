#include "display/display_areas.h"

#include "widgets/picture_area.h"

#include <QPointer>

namespace {

QPointer<PictureArea>& Cood()
{
    static QPointer<PictureArea> area;
    return area;
}

QPointer<PictureArea>& Shiki()
{
    static QPointer<PictureArea> area;
    return area;
}

QFont AreaFont(const char* family)
{
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(18); // 13.5 pt at the design resolution
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

PictureArea* CreateCoodArea(QWidget* parent)
{
    // 4845 x 4485 twips.
    auto* area = new PictureArea(QSize(323, 299), QColor(255, 255, 255), QColor(0, 0, 0),
                                 AreaFont("System"), parent);
    area->setObjectName(QStringLiteral("pctCood"));
    Cood() = area;
    return area;
}

PictureArea* CreateShikiArea(QWidget* parent)
{
    // 4860 x 1095 twips; white text on pure blue.
    auto* area = new PictureArea(QSize(324, 73), QColor(0, 0, 255), QColor(255, 255, 255),
                                 AreaFont("ＭＳ 明朝"), parent);
    area->setObjectName(QStringLiteral("pctShiki"));
    Shiki() = area;
    return area;
}

PictureArea* CoodArea() { return Cood().data(); }
PictureArea* ShikiArea() { return Shiki().data(); }

void ForgetDisplayAreas()
{
    Cood() = nullptr;
    Shiki() = nullptr;
}

void FlushDisplayAreas()
{
    if (PictureArea* a = CoodArea()) a->FlushToScreen();
    if (PictureArea* a = ShikiArea()) a->FlushToScreen();
}
