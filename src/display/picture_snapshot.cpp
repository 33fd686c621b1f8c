/*
 * Saves and restores a picture area, either as its display list or as PNG bytes, and hashes the
 * image in both cases so that snapshots can be compared cheaply. SavePicture chooses the form;
 * RestorePicture recognises it by whether pixels is empty.
 */
#include "display/picture_snapshot.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

namespace {

QByteArray Hash(const QImage& image)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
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
    // On the first call, or after a save that gave no bytes, the stored bytes are empty, so the
    // image is compressed.
    if (last.hash == hash && !last.bytes.isEmpty()) return last.bytes;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    last = {hash, bytes};
    return bytes;
}

} // namespace

bool PictureSnapshot::operator==(const PictureSnapshot& o) const
{
    // The list and the PNG bytes are left out, since the hash stands for the pixels in either
    // form.
    return valid == o.valid && imageHash == o.imageHash && picture.state == o.picture.state;
}

PictureSnapshot SavePicture(const PictureArea* area)
{
    PictureSnapshot s;
    if (!area) return s;
    s.valid = true;
    s.picture = area->Save();
    s.imageHash = Hash(area->image());
    const DisplayList& list = s.picture.list;
    // A list of 2048 primitives is still kept; one of 2049 is replaced by pixels.
    if (list.HasFolded() || list.Count() > PictureSnapshot::kKeepListLimit) {
        s.pixels = Compress(area->image(), s.imageHash);
        s.picture.list = DisplayList(list.Size(), list.Background());
    }
    return s;
}

void RestorePicture(PictureArea* area, const PictureSnapshot& s)
{
    if (!area || !s.valid) return;
    if (s.pixels.isEmpty()) {
        area->Restore(s.picture);
        return;
    }
    QImage image;
    if (image.loadFromData(s.pixels, "PNG")) area->SetImage(image);
    area->SetState(s.picture.state);
}
