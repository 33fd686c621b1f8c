/*
 * Turns a display list into PNG, SVG or PDF bytes in memory, and into clipboard data holding
 * several forms at once. PNG and PDF replay a copy of the list with a white background, while SVG
 * is written from the list's primitives. PictureFormatFor picks a format from a file name, and
 * PictureBytes dispatches on it.
 */
#include "widgets/picture_export.h"

#include "desktop_platform/qt_text.h"
#include "raster/picture_svg.h"
#include "widgets/primitive_qt.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Exports always stand on white, whatever colour the area erases to.
DisplayList OnWhite(const DisplayList& list)
{
    DisplayList copy = list;
    copy.SetBackground(qRgb(255, 255, 255));
    return copy;
}

} // namespace

QByteArray PicturePng(const DisplayList& list, double scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    OnWhite(list).Render(scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray PictureSvg(const DisplayList& list, const QString& title)
{
    QByteArray underlay;
    // What the list has folded is no longer among its primitives, so it travels beside them as a
    // PNG; with nothing folded the underlay stays empty.
    if (list.HasFolded()) {
        QBuffer buffer(&underlay);
        buffer.open(QIODevice::WriteOnly);
        list.Folded().save(&buffer, "PNG");
    }
    // A file names the face that was really used, not the name the window asked for.
    const SvgFontOf fontOf = [](const TextFont& font) {
        const QFont f = ToQFont(font);
        return SvgFont{QFontInfo(f).family().toStdString(),
                       static_cast<double>(QFontMetrics(f).ascent())};
    };
    const std::string svg = PictureSvg(list.Primitives(), list.Size().width(), list.Size().height(),
                                       U(title), fontOf, V8(underlay));
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QByteArray PicturePdf(const DisplayList& list, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer before bytes is returned; the
        // PDF is complete only once painting has ended.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tessaro"));
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Pixels become points at 72 to 96: a picture 640 pixels wide gets a page 480 points wide.
        // With the resolution at 96, one painter unit is one picture pixel, so a replay at 1.0
        // fills the page.
        pdf.setPageSize(QPageSize(QSizeF(list.Size()) * 72.0 / 96.0, QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        QPainter p(&pdf);
        OnWhite(list).Replay(p, 1.0, ReplayMode::Vector);
    }
    return bytes;
}

QByteArray PictureBytes(const DisplayList& list, PictureFormat format, double scale,
                        const QString& title)
{
    switch (format) {
    case PictureFormat::Svg: return PictureSvg(list, title);
    case PictureFormat::Pdf: return PicturePdf(list, title);
    case PictureFormat::Png: break;
    }
    // Only PNG uses scale; the vector formats ignore it.
    return PicturePng(list, scale);
}

QMimeData* PictureMimeData(const DisplayList& list, double scale, const QString& text)
{
    // Returned without an owner: the caller must delete it or pass it to something that takes it
    // over, as QClipboard::setMimeData does.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), PicturePng(list, scale));
    data->setData(QStringLiteral("image/svg+xml"), PictureSvg(list, text));
    data->setText(text);
    return data;
}

PictureFormat PictureFormatFor(const QString& path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::Svg;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return PictureFormat::Pdf;
    return PictureFormat::Png;
}
