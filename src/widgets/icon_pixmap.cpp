#include "widgets/icon_pixmap.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace {

// The render of the icon at side x side made at build time, or a null image.
QImage BuiltRender(const QString& svgResource, int side)
{
    // A render holds device pixels: on a scaled screen the icon is drawn larger than side.
    if (qApp && qApp->devicePixelRatio() != 1.0) return QImage();
    QString name = svgResource.section(QLatin1Char('/'), -1);
    name.chop(int(qstrlen(".svg")));
    QFile file(QStringLiteral(":/icons/rendered/%1-%2.argb").arg(name).arg(side));
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    const qsizetype header = 2 * sizeof(quint32);
    if (bytes.size() != header + qsizetype(side) * side * 4) return QImage();
    quint32 size[2];
    std::memcpy(size, bytes.constData(), sizeof size);
    if (qFromLittleEndian(size[0]) != quint32(side) || qFromLittleEndian(size[1]) != quint32(side))
        return QImage();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + header + qsizetype(y) * side * 4,
                    size_t(side) * 4);
    return image;
}

} // namespace

QPixmap IconPixmap(const QString& svgResource, int side)
{
    const QImage built = BuiltRender(svgResource, side);
    if (!built.isNull()) return QPixmap::fromImage(built);
    return QIcon(svgResource).pixmap(QSize(side, side));
}

QIcon WindowIcon(const QString& svgResource)
{
    QIcon icon;
    for (int side : kWindowIconSides) {
        const QImage built = BuiltRender(svgResource, side);
        if (built.isNull()) return QIcon(svgResource);
        icon.addPixmap(QPixmap::fromImage(built));
    }
    return icon;
}
