#include "display/picture_snapshot.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

namespace {

QByteArray Hash(const QImage& image)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    return h.result();
}

// Between two commands nothing draws, so the state after one and the state before the next
// share their compressed bytes instead of compressing the same image twice.
struct LastCompressed {
    QByteArray hash;
    QByteArray bytes;
};

QByteArray Compress(const QImage& image, const QByteArray& hash)
{
    static LastCompressed last;
    if (last.hash == hash && !last.bytes.isEmpty()) return last.bytes;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    last = {hash, bytes};
    return bytes;
}

bool SameState(const PictureState& a, const PictureState& b)
{
    return a.curX == b.curX && a.curY == b.curY && a.fore == b.fore && a.fill == b.fill &&
           a.lineStyle == b.lineStyle && a.plainCopy == b.plainCopy && a.fillSolid == b.fillSolid;
}

} // namespace

bool PictureSnapshot::SameAs(const PictureSnapshot& o) const
{
    return valid == o.valid && imageHash == o.imageHash && SameState(state, o.state);
}

PictureSnapshot SavePicture(const PictureArea* area)
{
    PictureSnapshot s;
    if (!area) return s;
    s.valid = true;
    s.state = area->Save();
    s.imageHash = Hash(area->image());
    if (s.state.list.HasFolded() || s.state.list.Count() > PictureSnapshot::kKeepListLimit) {
        s.pixels = Compress(area->image(), s.imageHash);
        s.state.list = DisplayList(s.state.list.Size(), s.state.list.Background());
    }
    return s;
}

void RestorePicture(PictureArea* area, const PictureSnapshot& s)
{
    if (!area || !s.valid) return;
    if (s.pixels.isEmpty()) {
        area->Restore(s.state);
        return;
    }
    QImage image;
    if (image.loadFromData(s.pixels, "PNG")) area->SetImage(image);
    area->SetPosition(s.state.curX, s.state.curY);
    area->SetForeColor(s.state.fore);
    area->SetFillColor(s.state.fill);
    area->SetFillSolid(s.state.fillSolid);
    area->SetLineStyle(s.state.lineStyle);
}
