/*
 * Follows the worksheet from the user's moves to the printed page. Many tests start the main form
 * in a TestEnv, act on its widgets and take CurrentWorksheet from the undo history and the figure
 * title; others build a Worksheet by hand to try its limits. LayOutWorksheet then gives the
 * picture and text rectangles, which are checked directly or against the pixels that painting
 * leaves. The current figure is in globals such as gChouten, so a value needed for comparison is
 * copied before the next click, and a driver for a modal dialog is set before the click that opens
 * it.
 */
#include "ui/main/worksheet.h"

#include "geometry/transform.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "support/fake_message_box.h"
#include "support/pdf.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/main/frmMain.h"
#include "ui/main/print_preview_loader.h"
#include "ui/main/print_worksheet.h"
#include "ui/main/worksheet_page.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Any pixel that is not white within r.
bool Inked(const QImage& img, const QRectF& r)
{
    // toAlignedRect rounds outward, so partly covered pixels count, and the intersection keeps
    // pixel() inside the image. A rectangle wholly off the image leaves an empty box and the
    // answer is false.
    const QRect box = r.toAlignedRect().intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff) return true;
    return false;
}

TEST(Worksheet, HoldsTheRowsSinceTheFigureWasReadAndEachVertexThenAndNow)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // Two equal moves stay two rows instead of being merged into one with a higher count, and C
    // goes from x 4 to 6.
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<ClickableImage>(w, "imgIdou")->Click();
    Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    EXPECT_EQ(s.title, QStringLiteral("旗"));
    EXPECT_EQ(s.rows, QStringList(2, QStringLiteral("平行移動( 1, 0, 0) ×1")));
    ASSERT_EQ(s.vertices.size(), 6u);
    EXPECT_EQ(s.vertices[2].letter, QStringLiteral("C"));
    EXPECT_EQ(s.vertices[2].asRead, QStringLiteral("(4, 6, 0)"));
    EXPECT_EQ(s.vertices[2].now, QStringLiteral("(6, 6, 0)"));

    // Choosing another figure starts the sheet anew: the two moves above must vanish from the
    // rows.
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6);
    const Zahyo read = gChouten[7];
    Child<ClickableImage>(w, "imgIdou")->Click();
    s = CurrentWorksheet(w.History(), w.FigureTitle());
    EXPECT_EQ(s.title, QStringLiteral("立方体"));
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("平行移動( 1, 0, 0) ×1")});
    ASSERT_EQ(s.vertices.size(), 8u);
    EXPECT_EQ(s.vertices[7].asRead, SchoolXYZ(read.x, read.y, read.z));
    EXPECT_EQ(s.vertices[7].now, SchoolXYZ(read.x + 1, read.y, read.z));
    // Undone rows are not on the sheet.
    w.Undo();
    EXPECT_TRUE(CurrentWorksheet(w.History(), w.FigureTitle()).rows.empty());
}

// A figure chosen as the very first command is the oldest entry: it is still what was read.
TEST(Worksheet, AFigureChosenFirstIsWhatWasRead)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6);
    const Zahyo read = gChouten[7];
    Child<ClickableImage>(w, "imgIdou")->Click();
    ASSERT_EQ(w.History().index(), 2);
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    EXPECT_EQ(s.title, QStringLiteral("立方体"));
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("平行移動( 1, 0, 0) ×1")});
    ASSERT_EQ(s.vertices.size(), 8u);
    EXPECT_EQ(s.vertices[7].asRead, SchoolXYZ(read.x, read.y, read.z));
    EXPECT_EQ(s.vertices[7].now, SchoolXYZ(read.x + 1, read.y, read.z));
}

// A figure file read with LOAD starts the sheet as a figure chosen in the list does.
TEST(Worksheet, AFigureFileReadIsWhatWasRead)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // This move comes before the file is read and must not appear among the rows.
    Child<ClickableImage>(w, "imgIdou")->Click();
    env.WriteSjis("solid.usd", QStringLiteral("A-B-C-A\nA\n1,0,2\nB\n0,3,1\nC\n-2,-1,0\n"));
    const QString path = env.PathOf("solid.usd");
    w.OpenFigureFile(path);
    Child<ClickableImage>(w, "imgIdou")->Click();
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    EXPECT_EQ(s.title, QStringLiteral("solid"));
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("平行移動( 1, 0, 0) ×1")});
    ASSERT_EQ(s.vertices.size(), 3u);
    EXPECT_EQ(s.vertices[1].asRead, QStringLiteral("(0, 3, 1)"));
    EXPECT_EQ(s.vertices[1].now, QStringLiteral("(1, 3, 1)"));
}

// A pupil reads the coordinates as written at school, whatever traces the single precision left.
TEST(Worksheet, CoordinatesAreInSchoolFormAndAFilesTitleIsItsBaseName)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QDir(env.Folder()).mkpath(QStringLiteral("図形"));
    env.WriteSjis("図形/家.v2.usd", QStringLiteral("A-B-A\nA\n1,0,0\nB\n.9999999,-2.5,.9\n"));
    w.OpenFigureFile(env.PathOf("図形/家.v2.usd"));
    // A quarter turn about the z axis takes (x, y) to (-y, x): (1, 0) becomes (0, 1), and
    // (0.9999999, -2.5) becomes (2.5, 0.9999999), shown as 2.5 and 1.
    gRotateX = gRotateY = 0;
    gRotateZ = 1;
    gRotateAngle = 90;
    gRotateCount = 1;
    Child<ClickableImage>(w, "imgRotate")->Click();
    // Without this trace the 0 expected below would prove nothing about rounding.
    ASSERT_NE(gChouten[0].x, 0.0f); // a trace of the rotation
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    EXPECT_EQ(s.title, QStringLiteral("家.v2"));
    ASSERT_EQ(s.vertices.size(), 2u);
    EXPECT_EQ(s.vertices[0].asRead, QStringLiteral("(1, 0, 0)"));
    EXPECT_EQ(s.vertices[0].now, QStringLiteral("(0, 1, 0)"));
    EXPECT_EQ(s.vertices[1].asRead, QStringLiteral("(1, -2.5, 0.9)"));
    EXPECT_EQ(s.vertices[1].now, QStringLiteral("(2.5, 1, 0.9)"));
    w.Undo();
    w.Undo(); // back before the file: the library figure's title returns
    EXPECT_EQ(w.FigureTitle(), QStringLiteral("旗"));
}

// Looks for the module's file name in the list of files mapped into this process, which Linux
// gives in /proc/self/maps. The folder is left out of the comparison. A list that cannot be opened
// also gives false.
bool PrintModuleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFileInfo(kPrintModuleFile).fileName().toLatin1());
}

// The mapping belongs to the whole process, so the first check holds only while no earlier test in
// the same run has loaded the module.
TEST(Worksheet, ThePreviewOpensFromItsModuleWithTheWholePageInView)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // The module is loaded when the preview is first asked for, not at start-up.
    EXPECT_FALSE(PrintModuleMapped());
    bool shown = false;
    SetModalDriver([&shown](QDialog& d) {
        EXPECT_TRUE(ModalDialogOpen()); // opened as the program opens its dialogs
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        // A failed ASSERT leaves only this lambda; shown then stays false and the check after
        // PreviewPrint fails as well.
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitInView);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("印刷"));
        // Makes the preview paint now, so that the page count below is that of a painted document.
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), 1); // the worksheet was painted
        shown = true;
    });
    w.PreviewPrint();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(PrintModuleMapped());
}

TEST(Worksheet, AMissingPrintModuleSaysSoAndOpensNothing)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    bool painted = false, shown = false;
    // The test's own folder does not hold the module, so loading from this path fails.
    const QString missing = QDir(env.Folder()).filePath(QLatin1String(kPrintModuleFile));
    // Neither the painting callback nor the one given the dialog may run once loading has failed;
    // the flags record whether one did.
    EXPECT_FALSE(OpenPrintPreview(
        missing, nullptr, [&painted](QPagedPaintDevice&) { painted = true; },
        [&shown](QDialog&) { shown = true; }, [](QWidget&) {}));
    EXPECT_FALSE(painted);
    EXPECT_FALSE(shown);
    EXPECT_EQ(
        boxes.Texts(),
        QStringList{
            QStringLiteral("印刷の部品 %1 を読み込めないため、印刷できません。").arg(missing)});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Exclamation);
}

TEST(Worksheet, ThePageShowsTitlePictureRowsAndTable)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<ClickableImage>(w, "imgIdou")->Click();
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    QImage page(794, 1123, QImage::Format_RGB32); // A4 at 96 dots an inch
    page.fill(Qt::white);
    QPainter p(&page);
    const QRectF whole(0, 0, page.width(), page.height());
    PaintWorksheet(p, whole, s, CoodPictureSize(), CoodPicturePainter());
    // Painting has to end before the image's pixels are read.
    p.end();

    // Laid out again from the same sheet, page and picture size as the painting, so these
    // rectangles are where the text must be.
    const WorksheetLayout L = LayOutWorksheet(s, whole, CoodPictureSize());
    EXPECT_NEAR(L.picture.width(), page.width(), 0.5); // fitted to the width
    QStringList texts;
    for (const auto& t : L.texts) {
        texts << t.text;
        EXPECT_TRUE(whole.contains(t.rect)) << t.text.toStdString();
        if (!t.text.isEmpty()) { EXPECT_TRUE(Inked(page, t.rect)) << t.text.toStdString(); }
    }
    EXPECT_EQ(texts.first(), QStringLiteral("旗"));
    EXPECT_TRUE(texts.contains(QStringLiteral("平行移動( 1, 0, 0) ×1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(4, 6, 0)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(5, 6, 0)")));

    // The picture: every black pixel of the area is ink on the page, where the scale puts it.
    const QImage& area = Child<PictureArea>(w, "pctCood")->image();
    // k is page pixels per picture pixel: a picture 321 wide on this page would give 794 / 321,
    // about 2.47.
    const double k = L.picture.width() / area.width();
    int checked = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if ((area.pixel(x, y) & 0xffffff) == 0) {
                // The middle of the picture pixel on the page. The square searched around it
                // reaches k each way, which allows for a shift of up to one picture pixel.
                const QPointF at = L.picture.topLeft() + QPointF((x + 0.5) * k, (y + 0.5) * k);
                EXPECT_TRUE(Inked(page, QRectF(at - QPointF(k, k), QSizeF(2 * k, 2 * k))))
                    << x << "," << y;
                ++checked;
            }
    // Keeps the loop from passing on an empty picture with no black pixels to look for.
    EXPECT_GT(checked, 50);
    // Where the area is white, well inside, the page is white too.
    EXPECT_FALSE(Inked(
        page, QRectF(L.picture.topLeft() + QPointF(300 * k, 10 * k), QSizeF(10 * k, 10 * k))));
}

TEST(Worksheet, ALongHistoryStillFitsOnePage)
{
    Worksheet s;
    s.title = u"長い";
    for (int i = 0; i < 300; ++i)
        s.rows.push_back(U(QStringLiteral("平行移動( 1, 0, 0) ×%1").arg(i)));
    for (int i = 0; i < MAXCHOUTEN; ++i)
        s.vertices.push_back(
            {std::u16string(1, VertexLetter(i)), FormatXYZ(1, 2, 3), FormatXYZ(-1, -2, -3)});
    const QRectF page(0, 0, 794, 1123);
    const WorksheetLayout L = LayOutWorksheet(s, page, QSize(321, 297));
    QStringList texts;
    for (const auto& t : L.texts) {
        EXPECT_TRUE(page.contains(t.rect)) << t.text.toStdString();
        texts << t.text;
    }
    // The newest row and the last vertex must survive; older rows give way to a line that says 省略.
    EXPECT_TRUE(texts.contains(QStringLiteral("平行移動( 1, 0, 0) ×299")));
    EXPECT_TRUE(texts.contains(QString(VertexLetter(MAXCHOUTEN - 1))));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.contains(QStringLiteral("省略")); }));
}

TEST(Worksheet, PrintsOnePageOfPdf)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    int pageWidth = 0;
    {
        // The block ends the writer's life before the file is opened below, because the PDF is
        // completed when the writer is destroyed.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pageWidth = pdf.width();
        ASSERT_TRUE(PrintWorksheet(pdf, CurrentWorksheet(w.History(), w.FigureTitle())));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // [^s] leaves out the /Pages node of the page tree, so only single pages are counted.
    EXPECT_EQ(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
        1);
    // The picture's frame spans the page's width at the picture's proportions, as the page has room.
    const QRegularExpression rect(QStringLiteral("([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) re"));
    bool framed = false;
    for (const QRegularExpressionMatch& m :
         rect.globalMatch(QString::fromLatin1(PdfContent(bytes)))) {
        // The four numbers before re are x, y, width and height, so a frame 3210 wide would have
        // to be 2970 high, within 1.
        const double width = m.captured(3).toDouble(), height = m.captured(4).toDouble();
        if (std::abs(width - pageWidth) < 1 && std::abs(height - width * 297 / 321) < 1)
            framed = true;
    }
    EXPECT_TRUE(framed);
}

} // namespace

namespace {

// The editor changes how many vertices there are: the table has a row for each vertex of either,
// empty on the side that lacks it.
struct EditedCase {
    const char* name;
    std::function<void(QDialog&)> edit;
    std::size_t rows;
    int changed; // the row that only one side has
    bool read, now; // which sides it has
};
// The figure shown at the start has six vertices, A to F. Adding one gives seven rows, with index
// 6 only on the now side. Deleting index 5 still gives six rows, because the figure as read keeps
// that vertex.
const EditedCase kEdited[] = {
    {"a_vertex_added",
     [](QDialog& d) {
         Click(d, "cmdApend");
         SetText(d, "TextX", QStringLiteral("4"));
         SetText(d, "TextY", QStringLiteral("-2"));
         Click(d, "cmdOK");
     },
     7, 6, false, true},
    {"the_last_vertex_deleted",
     [](QDialog& d) {
         Child<QListWidget>(d, "lstChouten")->setCurrentRow(5);
         Click(d, "cmdDelete");
         Click(d, "cmdOK");
     },
     6, 5, true, false},
};

class WorksheetAfterEditing : public ::testing::TestWithParam<EditedCase> {};

TEST_P(WorksheetAfterEditing, ListsEveryVertexOfTheFigureAsReadAndAsItIsNow)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // Read before the edit. For the added vertex this is not a vertex of the figure yet, and the
    // value goes unused because the read side is expected empty.
    const Zahyo read = gChouten[GetParam().changed];
    SetModalDriver(GetParam().edit);
    Click(w, "cmdChouten");
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    ASSERT_EQ(s.vertices.size(), GetParam().rows);
    const Worksheet::Vertex& v = s.vertices[GetParam().changed];
    EXPECT_EQ(v.letter, QString(VertexLetter(GetParam().changed)));
    EXPECT_EQ(v.asRead, GetParam().read ? Q(SchoolXYZ(read.x, read.y, read.z)) : QString());
    EXPECT_EQ(v.now, GetParam().now ? Q(SchoolXYZ(4, -2, 0)) : QString());
    // Neither edit touches A, so both its sides agree.
    EXPECT_EQ(s.vertices[0].asRead, s.vertices[0].now);
}

INSTANTIATE_TEST_SUITE_P(Table, WorksheetAfterEditing, ::testing::ValuesIn(kEdited),
                         [](const auto& info) { return std::string(info.param.name); });

// However many rows, each is on the page or counted in the line that says how many were left
// out; rows are left out only when they would not fit.
TEST(Worksheet, RowsAreLeftOutOnlyWhenTheyDoNotFitAndAreCounted)
{
    const QRectF page(0, 0, 794, 1123);
    const QRegularExpression omitted(QStringLiteral("前の (\\d+) 行は省略"));
    int linesWithout = -1; // lines shown by the longest history that needed no omission
    bool omittedBefore = false;
    for (int k = 1; k <= 150; ++k) {
        SCOPED_TRACE(k);
        Worksheet s;
        s.title = u"長い";
        for (int i = 0; i < k; ++i)
            s.rows.push_back(U(QStringLiteral("平行移動( 1, 0, 0) ×%1").arg(i)));
        for (int i = 0; i < 6; ++i)
            s.vertices.push_back(
                {std::u16string(1, VertexLetter(i)), FormatXYZ(1, 2, 3), FormatXYZ(1, 2, 3)});
        const WorksheetLayout L = LayOutWorksheet(s, page, QSize(321, 297));
        int left = 0;
        QStringList shown;
        for (const auto& t : L.texts) {
            // A rounding error's worth past the edge is still on the page.
            ASSERT_TRUE(page.adjusted(0, 0, 0, 1e-6).contains(t.rect)) << t.text.toStdString();
            const QRegularExpressionMatch m = omitted.match(t.text);
            if (m.hasMatch()) left = m.captured(1).toInt();
            else if (t.text.startsWith(QStringLiteral("平行移動"))) shown << t.text;
        }
        ASSERT_EQ(left + shown.size(), k);
        EXPECT_EQ(shown.last(), s.rows.back());
        // Rows go from the front, so the first one shown is at index left. The omission line takes
        // a row's place: if 40 lines fit, 41 rows give 39 rows and a line that counts 2, and 39 +
        // 1 = 40.
        if (left > 0) {
            EXPECT_EQ(shown.first(), s.rows[left]);
            // The first history that does not fit shows as many lines as the last one that did.
            if (!omittedBefore) { EXPECT_EQ(shown.size() + 1, linesWithout); }
            omittedBefore = true;
        } else {
            // Once one history has been too long, a longer one may not fit whole.
            EXPECT_FALSE(omittedBefore);
            linesWithout = shown.size();
        }
        // The body font may not shrink without limit to fit more: 794 / 160 is 4.96, so it keeps
        // at least 4 pixels.
        EXPECT_GE(L.bodyFont.pixelSize(), static_cast<int>(page.width() / 160));
    }
    // Shows that 150 rows were enough to reach the omission, without which the checks on it would
    // not have run.
    EXPECT_TRUE(omittedBefore);
}

TEST(Worksheet, WithoutRowsTheSheetSaysNone)
{
    Worksheet s;
    s.title = u"旗";
    const WorksheetLayout L = LayOutWorksheet(s, QRectF(0, 0, 794, 1123), QSize(321, 297));
    // An empty history prints （なし） instead of leaving the list blank.
    QStringList texts;
    for (const auto& t : L.texts) texts << t.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("（なし）")));
}

} // namespace

namespace {

// A figure of the most vertices a file may hold has a row for each.
TEST(Worksheet, EveryVertexOfTheLargestFigureHasItsRow)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QString text = QStringLiteral("A-B\n");
    for (int i = 0; i < MAXCHOUTEN; ++i)
        text += QStringLiteral("%1\n%2, 1, 0\n").arg(VertexLetter(i)).arg(i % 10);
    env.WriteSjis("many.usd", text);
    const QString path = env.PathOf("many.usd");
    // Stands for the user picking the file: the path goes into gLoadFile before hiding the dialog
    // lets Click go on.
    SetModalDriver([path](QDialog& d) {
        gLoadFile = path;
        d.hide();
    });
    Click(w, "cmdLoad");
    ASSERT_EQ(gChoutenCount, MAXCHOUTEN);
    const Worksheet s = CurrentWorksheet(w.History(), w.FigureTitle());
    ASSERT_EQ(s.vertices.size(), static_cast<std::size_t>(MAXCHOUTEN));
    EXPECT_EQ(s.vertices.back().letter, QString(VertexLetter(MAXCHOUTEN - 1)));
    EXPECT_EQ(s.vertices.back().asRead, s.vertices.back().now);
    // Two empty texts would also be equal, so the line above needs this one.
    EXPECT_FALSE(s.vertices.back().now.empty());
}

} // namespace
