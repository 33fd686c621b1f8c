/*
 * Lays out the worksheet on one page and paints it: title, picture, then the history rows on the
 * left and the vertex table on the right. The layout is worked out in full first, with sizes taken
 * from the page width so that it suits any device resolution. Painting then just walks the
 * finished rectangles and texts. When room is short, the picture shrinks first, then the type, and
 * at last the oldest rows are dropped.
 */
#include "ui/main/worksheet_page.h"

#include "desktop_platform/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont PageFont(double pixels, bool bold = false)
{
    QFont f(QStringLiteral("ＭＳ 明朝"));
    // A pixel size must be above 0 for Qt, so tiny pages still get 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

QString Text(std::u16string_view s) { return QString::fromUtf16(s.data(), s.size()); }

// Line height for a type size.
constexpr double kLeading = 1.35;

} // namespace

WorksheetLayout LayOutWorksheet(const Worksheet& sheet, const QRectF& page, QSize pictureSize)
{
    WorksheetLayout L;
    const double W = page.width(), H = page.height();
    const double titlePx = W / 28, gap = W / 60;
    L.titleFont = PageFont(titlePx, true);
    double y = page.top();
    L.texts.push_back({QRectF(page.left(), y, W, titlePx * 1.6), Q(sheet.title), true});
    y += titlePx * 1.6 + gap / 2;

    // The picture fitted to the width, unless the vertex table (and a few history rows) would
    // then not fit below it in the smallest type.
    const int tableLines = 1 + static_cast<int>(sheet.vertices.size());
    const double smallest = W / 160;
    // Room is kept for at least 6 lines. With W 480 and 8 vertices, smallest is 3 and gap 8, so 9
    // lines need 9 × 3 × 1.35 + 8 = 44.45.
    const double textNeed = std::max(tableLines, 6) * smallest * kLeading + gap;
    // An empty picture counts as square, which avoids dividing by a width of 0.
    const double aspect =
        pictureSize.isEmpty() ? 1.0 : double(pictureSize.height()) / pictureSize.width();
    double picW = W, picH = W * aspect;
    // The picture may take at least three tenths of the page height, even if the lines below then
    // get less than they need.
    const double picRoom = std::max(H * 0.3, page.bottom() - y - textNeed);
    if (picH > picRoom) {
        picH = picRoom;
        picW = picH / aspect;
    }
    L.picture = QRectF(page.left() + (W - picW) / 2, y, picW, picH);
    y += picH + gap;

    QStringList rows = QList16(sheet.rows);
    if (rows.isEmpty()) rows << Text(kWorksheetNoRows);
    const double avail = std::max(0.0, page.bottom() - y);
    // The longer of the two columns, heading included, sets the type size, with W / 55 as the
    // upper limit.
    double bodyPx =
        std::min(W / 55, avail / (std::max<int>(1 + rows.size(), tableLines) * kLeading));
    bodyPx = std::max(bodyPx, smallest);
    const double lh = bodyPx * kLeading;
    L.bodyFont = PageFont(bodyPx);

    // History rows that do not fit give way from the oldest on. The type may have been chosen
    // so that the lines fill the room exactly: a rounding error must not cost a line.
    const int fit = std::max(2, static_cast<int>(avail / lh + 1e-9) - 1);
    if (rows.size() > fit) {
        // The notice takes a line itself: of 20 rows with room for 10, 11 are dropped and 9 stay
        // below it.
        const int dropped = rows.size() - (fit - 1);
        rows = rows.mid(dropped);
        rows.prepend(Q(WorksheetRowsLeftOut(static_cast<int>(dropped))));
    }

    const double leftW = W * 0.44, left = page.left(), right = page.left() + W * 0.46;
    // The table starts at 46 % of the width; after 6 % for the letter, the remaining 48 % gives
    // two columns of 24 % each.
    const double letterW = W * 0.06, colW = (page.right() - right - letterW) / 2;
    const double lastX = right + letterW + colW, lastW = page.right() - lastX;
    double ly = y;
    L.texts.push_back({QRectF(left, ly, leftW, lh), Text(kWorksheetRowsHeading), true});
    // ly moves down before each rectangle is made, so the first row lands under the heading.
    for (const QString& r : rows) L.texts.push_back({QRectF(left, ly += lh, leftW, lh), r});

    double ry = y;
    L.texts.push_back({QRectF(right, ry, letterW, lh), Text(kWorksheetVertexHeading), true});
    L.texts.push_back({QRectF(right + letterW, ry, colW, lh), Text(kWorksheetAsReadHeading), true});
    L.texts.push_back({QRectF(lastX, ry, lastW, lh), Text(kWorksheetNowHeading), true});
    for (const Worksheet::Vertex& v : sheet.vertices) {
        ry += lh;
        L.texts.push_back({QRectF(right, ry, letterW, lh), Q(v.letter)});
        L.texts.push_back({QRectF(right + letterW, ry, colW, lh), Q(v.asRead)});
        L.texts.push_back({QRectF(lastX, ry, lastW, lh), Q(v.now)});
    }
    return L;
}

void PaintWorksheet(QPainter& p, const QRectF& page, const Worksheet& sheet, QSize pictureSize,
                    const PicturePainter& paintPicture)
{
    const WorksheetLayout L = LayOutWorksheet(sheet, page, pictureSize);
    p.save();
    if (paintPicture && !pictureSize.isEmpty()) {
        p.save();
        p.translate(L.picture.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), L.picture.size()));
        // A picture 600 wide in a frame 300 wide is painted at scale 0.5; the origin already lies
        // at the frame's corner.
        paintPicture(p, L.picture.width() / pictureSize.width());
        p.restore();
    }
    // A pen of width 0 is cosmetic: the frame stays one device pixel wide under any transform.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(L.picture);
    // The layout puts the title first, so the first text alone gets the title font.
    bool first = true;
    for (const WorksheetLayout::Text& t : L.texts) {
        QFont f = first ? L.titleFont : L.bodyFont;
        if (!first) f.setBold(t.heading);
        first = false;
        p.setFont(f);
        p.drawText(t.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t.text);
    }
    p.restore();
}
