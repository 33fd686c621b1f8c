#include "display/picture_snapshot.h"

#include "platform/widgets/picture_area.h"

#include <QBuffer>
#include <QImage>

namespace {

// The last image compressed: between two commands nothing draws, so the state after one and the
// state before the next share their bytes instead of compressing the same image twice.
struct LastCompressed {
    qint64 key = 0;
    QByteArray bytes;
};

QByteArray Compress(const QImage& image)
{
    static LastCompressed last[2];
    for (const LastCompressed& l : last)
        if (l.key == image.cacheKey() && !l.bytes.isEmpty()) return l.bytes;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    last[1] = last[0];
    last[0] = {image.cacheKey(), bytes};
    return bytes;
}

} // namespace

PictureSnapshot SavePicture(const PictureArea* area)
{
    PictureSnapshot s;
    if (!area) return s;
    s.image = Compress(area->image());
    s.x = area->CurrentX();
    s.y = area->CurrentY();
    s.fore = area->ForeColor();
    s.fill = area->FillColor();
    s.fillSolid = area->FillSolid();
    s.lineStyle = area->LineStyle();
    return s;
}

void RestorePicture(PictureArea* area, const PictureSnapshot& s)
{
    if (!area || s.image.isEmpty()) return;
    QImage image;
    if (image.loadFromData(s.image, "PNG")) area->SetImage(image);
    area->SetPosition(s.x, s.y);
    area->SetForeColor(s.fore);
    area->SetFillColor(s.fill);
    area->SetFillSolid(s.fillSolid);
    area->SetLineStyle(s.lineStyle);
}
