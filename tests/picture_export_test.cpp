/*
 * Checks that a recorded drawing comes out correctly as SVG, PDF and PNG, on the clipboard, in
 * files and through the save dialog. DrawnFigure draws a small picture into the coordinate area
 * and a report line into the formula panel; the exporters then work from the areas' draw lists.
 * The output is examined as a reader would see it: parsed as XML, decoded as an image, or searched
 * for PDF operators. Dialog tests install a modal driver that plays the user before ExportPicture
 * is called. Zoom and stored settings outlive a test, so the tests that change them also put them
 * back.
 */
#include "widgets/picture_export.h"

#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "model/figure_index.h"
#include "platform/file_error.h"
#include "support/fake_message_box.h"
#include "support/pdf.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/picture_output.h"
#include "ui/main/zoom.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

// The library's first figure drawn on its axes, with names and discs.
struct DrawnFigure : TestEnv {
    DrawnFigure() : TestEnv(true)
    {
        CreateAreas();
        // The picture is 321 by 297 pixels, so the vertical axis runs past its lower edge while
        // the horizontal one ends in the last column.
        cood->Line(160, 0, 160, 320, qRgb(255, 0, 0));
        cood->Line(0, 160, 320, 160, qRgb(255, 0, 0));
        cood->Line(100, 100, 200, 50, kBlack);
        cood->PSet(30, 30, kBlack);
        cood->SetFillSolid(true);
        cood->SetFillColor(qRgb(0, 0, 128));
        cood->Circle(200, 50, 3, qRgb(0, 0, 128));
        cood->SetPosition(148.8, 160);
        cood->Print(QStringLiteral("O"));
        // The panel is cleared first so that this report line is its whole text, which the
        // clipboard test relies on.
        ClearFormulaPanel();
        PrintLine(QStringLiteral("平行移動( 1, 0, 0)"));
    }
    // Counts the Line calls above; the dot, the disc and the letter are not included.
    static constexpr int kLines = 3;
};

// Elements of the SVG by name; empty when it is not well-formed XML.
QMap<QString, int> SvgElements(const QByteArray& svg)
{
    QMap<QString, int> count;
    QXmlStreamReader xml(svg);
    // The reader also reports its end after an error, so malformed input ends the loop and is told
    // apart by hasError afterwards.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) ++count[xml.name().toString()];
    // Elements counted before an error are thrown away, so one emptiness check in a test covers
    // well-formedness.
    if (xml.hasError()) return {};
    return count;
}

TEST(PictureExport, SvgIsXmlWithAnElementForEveryLineAndTheText)
{
    DrawnFigure f;
    const QByteArray svg = PictureSvg(f.cood->List(), QStringLiteral("Tessaro"));
    const QMap<QString, int> e = SvgElements(svg);
    ASSERT_FALSE(e.isEmpty()) << svg.left(400).constData();
    // The three element names are added up because a line may be written as any of them. The bound
    // is a minimum, since other marks can use the same elements.
    EXPECT_GE(e.value(QStringLiteral("polyline")) + e.value(QStringLiteral("path")) +
                  e.value(QStringLiteral("line")),
              DrawnFigure::kLines);
    EXPECT_GE(e.value(QStringLiteral("text")), 1);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 321 297\""));
    // The face really drawn with, which a viewer can find, not the name the window asks for.
    EXPECT_FALSE(svg.contains("font-family=\"System\""));
}

// The disc filled in its own colour is one circle about its pixel's centre, half a pen wider.
TEST(PictureExport, TheSvgHasTheDiscAsACircleAboutItsPixelsCentre)
{
    DrawnFigure f;
    QXmlStreamReader xml(PictureSvg(f.cood->List(), QStringLiteral("Tessaro")));
    QStringList circles;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"circle") {
            const QXmlStreamAttributes a = xml.attributes();
            const auto at = [&](const char* name) {
                return a.value(QLatin1String(name)).toString();
            };
            circles << at("cx") + u' ' + at("cy") + u' ' + at("r");
        }
    EXPECT_FALSE(xml.hasError());
    // Comparing the whole list also fails when the disc is written as more than one circle, such
    // as one for the fill and one for the outline.
    EXPECT_EQ(circles, QStringList{QStringLiteral("200.5 50.5 3.5")});
}

TEST(PictureExport, PdfIsOnePageOfVectors)
{
    DrawnFigure f;
    const QByteArray pdf = PicturePdf(f.cood->List(), QStringLiteral("Tessaro"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after Page matters: without it, the page tree's /Type /Pages would match as
    // well.
    EXPECT_TRUE(pdf.contains("/Type /Page\n") || pdf.contains("/Type /Page\r") ||
                pdf.contains("/Type /Page "));
    EXPECT_TRUE(pdf.contains("/Count 1"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

// A pixel is a point of 1/96 inch: the page is the picture's size, and the picture fills it.
TEST(PictureExport, ThePdfPageIsThePictureAtNinetySixPixelsAnInch)
{
    DrawnFigure f;
    const QByteArray pdf = PicturePdf(f.cood->List(), QStringLiteral("Tessaro"));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    const double width = box.captured(1).toDouble(), height = box.captured(2).toDouble();
    // PDF units are 1/72 inch, so 321 pixels make 240.75 units and 297 make 222.75.
    EXPECT_NEAR(width, 321 * 72.0 / 96.0, 0.5);
    EXPECT_NEAR(height, 297 * 72.0 / 96.0, 0.5);
    // Finds the first transformation matrix without rotation or skew and captures its two scale
    // factors.
    const QRegularExpressionMatch cm =
        QRegularExpression(QStringLiteral("([-0-9.]+) 0 0 ([-0-9.]+) [-0-9.]+ [-0-9.]+ cm"))
            .match(QString::fromLatin1(PdfContent(pdf)));
    ASSERT_TRUE(cm.hasMatch());
    EXPECT_NEAR(cm.captured(1).toDouble() * 321, width, 1.0);
    // PDF's y axis points up and the picture's points down, so the vertical factor is negative and
    // is negated here.
    EXPECT_NEAR(-cm.captured(2).toDouble() * 297, height, 1.0);
}

// The SVG's size says how large the picture is at 96 pixels an inch.
TEST(PictureExport, TheSvgIsThePicturesSizeAtNinetySixPixelsAnInch)
{
    DrawnFigure f;
    const QByteArray svg = PictureSvg(f.cood->List(), QStringLiteral("Tessaro"));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
            .match(QString::fromUtf8(svg));
    ASSERT_TRUE(size.hasMatch()) << svg.left(300).constData();
    // An inch is 25.4 mm, so the expected size is about 84.93 by 78.58 mm.
    EXPECT_NEAR(size.captured(1).toDouble(), 321 * 25.4 / 96.0, 0.1);
    EXPECT_NEAR(size.captured(2).toDouble(), 297 * 25.4 / 96.0, 0.1);
}

TEST(PictureExport, PngIsTheReplayOnWhiteAtTheScale)
{
    DrawnFigure f;
    QImage at1, at2;
    ASSERT_TRUE(at1.loadFromData(PicturePng(f.cood->List(), 1.0), "PNG"));
    ASSERT_TRUE(at2.loadFromData(PicturePng(f.cood->List(), 2.0), "PNG"));
    // Images with different pixel formats do not compare equal, so the decoded PNG is converted
    // before the comparison with the area's own image.
    EXPECT_EQ(at1.convertToFormat(QImage::Format_RGB32), f.cood->image());
    EXPECT_EQ(at2.size(), f.cood->image().size() * 2);
    // The formula panel's blue gives way to white.
    QImage panel;
    ASSERT_TRUE(panel.loadFromData(PicturePng(f.shiki->List(), 1.0), "PNG"));
    // The mask drops the alpha byte, leaving red, green and blue.
    EXPECT_EQ(panel.pixel(300, 60) & 0xffffff, 0xffffffu);
}

TEST(PictureExport, TheClipboardHoldsPngSvgAndTheReportLine)
{
    DrawnFigure f;
    CopyPicture();
    // The data object belongs to the clipboard, so it is read here and not deleted.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage png;
    EXPECT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), f.cood->image().size());
    EXPECT_FALSE(SvgElements(data->data(QStringLiteral("image/svg+xml"))).isEmpty());
    EXPECT_EQ(data->text(), QStringLiteral("平行移動( 1, 0, 0)"));
}

// One case of the parameterised test: name labels the case, suffix is the whole file name and
// starts is the expected beginning of the file.
struct WrittenFile {
    const char* name;
    const char* suffix;
    const char* starts;
};
// The PDF case has its suffix in capitals, so matching must ignore case. In the PNG signature the
// hex escape ends by itself at P, which is no hex digit.
const WrittenFile kFiles[] = {
    {"png", "zu.png", "\x89PNG"},
    {"svg", "zu.svg", "<?xml"},
    {"pdf", "zu.PDF", "%PDF"},
};

class PictureFiles : public ::testing::TestWithParam<WrittenFile> {};

// Only the path is passed to WritePicture, so the format can be chosen from nothing but its
// suffix. The first bytes of the file show which format was written.
TEST_P(PictureFiles, TheSuffixChoosesTheFormat)
{
    DrawnFigure f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().suffix));
    ASSERT_TRUE(WritePicture(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(GetParam().starts));
}

// The generator turns the name field into the end of the test's name, such as png. Google Test
// requires these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formats, PictureFiles, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureExport, AFailedWriteSaysSoAndLeavesNoFile)
{
    DrawnFigure f;
    // Set up before the writes, so that their error messages are recorded instead of shown.
    ScriptedMessageBoxes boxes;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/zu.svg"));
    EXPECT_FALSE(WritePicture(missing));
    const QString full = dir.filePath(QStringLiteral("full.pdf"));
    // The folder exists this time, so the injected failure is what makes this write fail.
    InjectFileFailure(U(full), {FileErrorKind::DiskFull});
    EXPECT_FALSE(WritePicture(full));
    // Cleared before the first ASSERT, which would leave the test early and keep the failure in
    // force for later ones.
    ClearInjectedFileFailures();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // The number in front of the message tells the causes apart: 76 for the missing folder, 61 for
    // the full disk.
    EXPECT_TRUE(Q(boxes.Boxes()[0].text).contains(QStringLiteral("76書き込みエラーです")));
    EXPECT_TRUE(Q(boxes.Boxes()[1].text).contains(QStringLiteral("61書き込みエラーです")));
    EXPECT_EQ(boxes.Boxes()[1].icon, MsgIcon::Exclamation);
    // All kinds of entries are listed, so a half-written file or a leftover folder would be
    // noticed too.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace

namespace {

TEST(PictureExport, TheSaveDialogWritesTheChosenFileAndRemembersItsFolder)
{
    DrawnFigure f;
    // A folder remembered from an earlier run would decide where the dialog opens, so the setting
    // is cleared at the start and again at the end.
    QSettings().remove(QStringLiteral("export/folder"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zu.svg"));
    QString title, openedIn;
    // The driver stays installed for both exports below. The captured title and folder are
    // overwritten at the second one, so openedIn then tells where that dialog opened.
    SetModalDriver([&](QDialog& d) {
        // The cast to a reference throws if some other dialog turns up, so the test cannot carry
        // on with the wrong one.
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        title = dialog.windowTitle();
        openedIn = dialog.directory().absolutePath();
        // As a user does: the whole path typed into the name box.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // QFileDialog declares accept as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(ExportPicture(nullptr));
    EXPECT_EQ(title, QStringLiteral("図を保存"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("zu.svg")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(SvgElements(file.readAll()).isEmpty());
    file.close();

    // The next time it opens in that folder, and asks before replacing the file.
    ScriptedMessageBoxes boxes;
    // The answer is queued before the export, because the question about replacing the file comes
    // while ExportPicture is running. No makes it return false.
    boxes.Then(MsgAnswer::No);
    EXPECT_FALSE(ExportPicture(nullptr));
    EXPECT_EQ(openedIn, QDir(dir.path()).absolutePath());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    QSettings().remove(QStringLiteral("export/folder"));
}

TEST(PictureExport, CancellingTheSaveDialogWritesNothing)
{
    DrawnFigure f;
    // The driver closes the dialog the way Cancel does, and ExportPicture has to report that as
    // false.
    SetModalDriver([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(ExportPicture(nullptr));
}

TEST(PictureExport, TheSaveDialogGrowsWithTheZoomWithinTheScreen)
{
    DrawnFigure f;
    QSize opened;
    QSize screen;
    SetModalDriver([&](QDialog& d) {
        // The size is read while the dialog is open and before it is rejected; no file is needed
        // for this test.
        opened = d.size();
        screen = d.screen()->availableSize();
        d.reject();
    });
    ExportPicture(nullptr);
    // A copy is kept because the second run of the driver overwrites opened.
    const QSize at100 = opened;
    SetZoom(200, false);
    ExportPicture(nullptr);
    // The zoom is put back before the checks, so that a failure does not leave it at 200 for other
    // tests.
    SetZoom(100, false);
    // Its font doubles; so do its width and height, as far as the screen allows.
    EXPECT_GE(opened.width(), std::min(2 * at100.width(), screen.width() * 9 / 10));
    // With 900 pixels of screen height and a dialog 500 high at 100 %, the minimum is 810, as 1000
    // does not fit. The checks below set the screen itself as the upper limit.
    EXPECT_GE(opened.height(), std::min(2 * at100.height(), screen.height() * 9 / 10));
    EXPECT_LE(opened.width(), screen.width());
    EXPECT_LE(opened.height(), screen.height());
}

} // namespace

namespace {

// Above 100 % the clipboard's PNG and a saved PNG are drawn at the zoom; the vectors keep the
// picture's own size.
TEST(PictureExport, AtAZoomThePngsAreAtThatSize)
{
    TestEnv env(true);
    // The real main window is used here, so the zoom acts on its own coordinate area, found by
    // object name.
    frmMain w;
    w.Start();
    const PictureArea* cood = Child<PictureArea>(w, "pctCood");
    SetZoom(200, false);
    CopyPicture();
    QImage copied;
    ASSERT_TRUE(copied.loadFromData(
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "PNG"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zu.png"));
    const bool written = WritePicture(path);
    // The SVG is made while the zoom is still 200 %, otherwise its unchanged viewBox would prove
    // nothing.
    const QByteArray svg = PictureSvg(cood->List(), QStringLiteral("Tessaro"));
    // Results are gathered first and the zoom reset before the checks, because an ASSERT ends the
    // test at once.
    SetZoom(100, false);
    EXPECT_EQ(copied.size(), cood->image().size() * 2);
    ASSERT_TRUE(written);
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    // Compares against the draw list rendered at factor 2, so a PNG merely enlarged from the small
    // image would differ wherever its pixels do.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), cood->List().Render(2.0));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 321 297\""));
}

// The panel's blue gives way to white in every format.
TEST(PictureExport, TheVectorsStandOnWhite)
{
    DrawnFigure f;
    const QString blue = QColor(f.shiki->List().Background()).name();
    // A guard for the checks that follow: if the panel were white already, they would pass without
    // showing any replacement.
    ASSERT_NE(blue, QStringLiteral("#ffffff"));
    const QByteArray svg = PictureSvg(f.shiki->List(), QStringLiteral("Tessaro"));
    EXPECT_TRUE(svg.contains("fill=\"#ffffff\""));
    // Looks for the panel's own colour as a fill, in case it is painted in addition to the white.
    EXPECT_FALSE(svg.contains(("fill=\"" + blue + "\"").toLatin1()));
    // In the PDF, the first colour filled is white.
    const QRegularExpressionMatch fill =
        QRegularExpression(QStringLiteral("([0-9.]+) ([0-9.]+) ([0-9.]+) scn"))
            .match(QString::fromLatin1(
                PdfContent(PicturePdf(f.shiki->List(), QStringLiteral("Tessaro")))));
    ASSERT_TRUE(fill.hasMatch());
    // The search stops at the first fill colour set in the page's content, and three ones are
    // white in RGB.
    EXPECT_EQ(fill.captured(0), QStringLiteral("1 1 1 scn"));
}

} // namespace

namespace {

// A name typed without a suffix takes the one of the type chosen in the dialog.
TEST(PictureExport, TheChosenTypeGivesANameWithoutSuffixItsSuffix)
{
    DrawnFigure f;
    QTemporaryDir dir;
    // The names typed below have no folder, so the stored one decides that the files land in the
    // temporary directory.
    QSettings().setValue(QStringLiteral("export/folder"), dir.path());
    // Type 0 comes last and stands for the first entry, reached by going down to SVG and back up.
    for (int type : {1, 2, 0}) {
        SetModalDriver([type](QDialog& d) {
            auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(types && name);
            // As a user does: the arrow keys on the type box; PNG again after SVG.
            types->setCurrentIndex(0);
            // Real key presses make the box signal a user's choice, which setCurrentIndex alone
            // does not fully do. One Down gives SVG, two give PDF.
            for (int i = 0; i < std::max(type, 1); ++i) QTest::keyClick(types, Qt::Key_Down);
            if (type == 0) QTest::keyClick(types, Qt::Key_Up);
            name->setText(QStringLiteral("zu%1").arg(type));
            d.accept();
        });
        EXPECT_TRUE(ExportPicture(nullptr)) << type;
    }
    // Removed before the checks, so the setting does not keep pointing to a deleted folder if one
    // of them fails.
    QSettings().remove(QStringLiteral("export/folder"));
    // The listing is sorted by name, so it does not follow the order of writing, which was 1, 2,
    // 0.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("zu0.png"), QStringLiteral("zu1.svg"),
                           QStringLiteral("zu2.pdf")}));
    QFile svg(dir.filePath(QStringLiteral("zu1.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The content is checked as well, since a right suffix could still be put on a file of another
    // format.
    EXPECT_TRUE(svg.readAll().startsWith("<?xml"));
}

} // namespace
