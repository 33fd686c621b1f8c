// Draws the program's SVG icons at the sizes it shows them at 100 %, when the program is built,
// so that the program can start without drawing SVG. Each render is the icon's own pixmap at
// that size, written as raw premultiplied ARGB (the form it is drawn from, so nothing is
// rounded on the way): width and height as little-endian 32-bit numbers, then the rows as the
// machine holds them.
//   tessaro_render_icons OUTDIR SIZE[,SIZE...] ICON.svg...  writes OUTDIR/ICON-SIZE.argb
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: tessaro_render_icons OUTDIR SIZE[,SIZE...] ICON.svg...\n");
        return 2;
    }
    const QString out = args[1];
    QList<int> sizes;
    for (const QString& s : args[2].split(QLatin1Char(','))) sizes.append(s.toInt());
    for (const QString& svg : args.mid(3)) {
        const QIcon icon(svg);
        for (int side : sizes) {
            const QImage image = icon.pixmap(QSize(side, side))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QString path = QStringLiteral("%1/%2-%3.argb")
                                     .arg(out, QFileInfo(svg).completeBaseName())
                                     .arg(side);
            QFile file(path);
            if (image.size() != QSize(side, side) || !file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "tessaro_render_icons: cannot render %s at %d\n",
                             qPrintable(svg), side);
                return 1;
            }
            quint32 header[2] = {qToLittleEndian(quint32(side)), qToLittleEndian(quint32(side))};
            bool ok = file.write(reinterpret_cast<const char*>(header), sizeof header) ==
                      qint64(sizeof header);
            for (int y = 0; y < side && ok; ++y)
                ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), side * 4) ==
                     side * 4;
            if (!ok || !file.flush()) {
                std::fprintf(stderr, "tessaro_render_icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
