#include "widgets/display_list.h"

#include "support/pixels.h"
#include "widgets/picture_area.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

QFont AreaFont()
{
    QFont f(QStringLiteral("System"));
    f.setPixelSize(18);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

PictureArea MakeArea() { return PictureArea(QSize(323, 299), Qt::white, Qt::black, AreaFont()); }

// Every kind of primitive: solid and dashed lines, a one-pixel line, pixels, filled and open
// circles, text in two colours, and pieces cut at the edges.
void DrawEveryKind(PictureArea& a)
{
    a.Line(160, 0, 160, 320, kRed);
    a.Line(0, 160, 320, 160, kRed);
    a.SetLineStyle(2);
    a.Line(10.4, 20.6, 300.2, 250.9, qRgb(0, 0, 128));
    a.SetLineStyle(0);
    a.Line(55, 55, 55.2, 54.8, kBlack);
    a.Line(-50, 30, 400, 290, kBlack);
    a.PSet(100, 100, kBlack);
    a.PSet(320, 296, qRgb(0, 128, 0));
    a.Circle(200, 80, 3, qRgb(128, 0, 128));
    a.SetFillSolid(true);
    a.SetFillColor(qRgb(0, 128, 128));
    a.Circle(240, 170, 3, qRgb(0, 128, 128));
    a.Circle(0, 0, 3, kBlack);
    a.SetPosition(148.8, 160);
    a.Print(QStringLiteral("O"));
    a.SetForeColor(qRgb(0, 0, 255));
    a.SetPosition(304, 152);
    a.Print(QStringLiteral("ｘ\r\n5"));
}

bool SameImage(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

TEST(DisplayList, ReplayAtOneEqualsTheBackingImageForEveryPrimitiveKind)
{
    PictureArea a = MakeArea();
    DrawEveryKind(a);
    EXPECT_GE(a.List().Count(), 13u);
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
}

TEST(DisplayList, AtTwoHundredPercentTheHorizontalAxisIsTwoPixelsThickAtTheDoubledRow)
{
    PictureArea a = MakeArea();
    a.Line(0, 160, 320, 160, kRed);
    const QImage big = a.List().Render(2.0);
    ASSERT_EQ(big.size(), QSize(642, 594));
    for (int x : {0, 100, 321, 641}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(IsColour(big, x, 319, kWhite));
        EXPECT_TRUE(IsColour(big, x, 320, kRed));
        EXPECT_TRUE(IsColour(big, x, 321, kRed));
        EXPECT_TRUE(IsColour(big, x, 322, kWhite));
    }
    EXPECT_EQ(CountColour(big, kRed), 642 * 2);
}

TEST(DisplayList, ScaledTextIsDrawnLargerNotAsAPixelCopy)
{
    PictureArea a = MakeArea();
    a.SetPosition(20, 20);
    a.Print(QStringLiteral("ｘ"));
    const int at1 = CountColour(a.image(), kBlack);
    const QImage big = a.List().Render(3.0);
    const int at3 = CountColour(big, kBlack);
    ASSERT_GT(at1, 0);
    // A pixel-tripled glyph has exactly nine times the ink; a glyph drawn at 54 px does not.
    EXPECT_GT(at3, 4 * at1);
    EXPECT_NE(at3, 9 * at1);
    // Its ink starts where the small one's does, three times as far from the corner.
    const auto inkTop = [](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            if (CountColour(img, kBlack, QRect(0, y, img.width(), 1)) > 0) return y;
        return -1;
    };
    EXPECT_NEAR(inkTop(big), 3 * inkTop(a.image()), 6);
}

struct FontCase {
    const char* name;
    const char* family;
    int pixels;
};
// The three faces the areas write in, at the areas' size and another.
const FontCase kFonts[] = {
    {"system", "System", 18},
    {"mincho", "ＭＳ 明朝", 18},
    {"gothic", "ＭＳ ゴシック", 12},
    {"system_larger", "System", 30},
};

class AreaFonts : public ::testing::TestWithParam<FontCase> {};

// The stored text keeps the area's face and size: it looks as the same text painted directly in
// the area's font.
TEST_P(AreaFonts, PrintTheTextInTheAreasOwnFont)
{
    QFont f(QString::fromUtf8(GetParam().family));
    f.setPixelSize(GetParam().pixels);
    f.setStyleStrategy(QFont::NoAntialias);
    PictureArea a(QSize(202, 62), Qt::white, Qt::black, f);
    const QString text = QStringLiteral("あｘ5");
    a.SetPosition(5, 5);
    a.Print(text);
    QImage want(a.image().size(), QImage::Format_RGB32);
    want.fill(kWhite);
    {
        QPainter p(&want);
        p.setFont(f);
        p.setPen(QColor(kBlack));
        p.drawText(QPointF(5, 5 + QFontMetrics(f).ascent()), text);
    }
    ASSERT_GT(CountColour(want, kBlack), 0);
    EXPECT_TRUE(SameImage(a.image(), want));
}

INSTANTIATE_TEST_SUITE_P(Table, AreaFonts, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayList, ARepeatedPrimitiveIsStoredOnce)
{
    PictureArea a = MakeArea();
    for (int i = 0; i < 100; ++i) a.Line(10, 10, 50, 50, kBlack);
    a.Line(10, 10, 50, 51, kBlack);
    // Drawn again while everything since is black: no pixel would change.
    a.Line(10, 10, 50, 50, kBlack);
    a.PSet(10, 10, kBlack);
    a.PSet(10, 10, kBlack);
    EXPECT_EQ(a.List().Count(), 3u);
    // After another colour it counts again.
    a.Line(10, 10, 50, 51, qRgb(255, 0, 0));
    a.Line(10, 10, 50, 50, kBlack);
    a.Line(10, 10, 50, 51, kBlack);
    EXPECT_EQ(a.List().Count(), 6u);
    EXPECT_EQ(a.image().pixel(30, 30), kBlack);
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
    // And after an erase.
    a.Cls();
    a.Line(10, 10, 50, 50, kBlack);
    EXPECT_EQ(a.List().Count(), 1u);
    EXPECT_EQ(a.image().pixel(30, 30), kBlack);
}

// An open circle does not use the fill colour: drawn again after only that changed, it is the
// same drawing.
TEST(DisplayList, AnOpenCircleAfterAnotherFillColourIsARepeat)
{
    PictureArea a = MakeArea();
    a.Circle(100, 100, 6, kBlack);
    a.SetFillColor(qRgb(0, 0, 128));
    a.Circle(100, 100, 6, kBlack);
    EXPECT_EQ(a.List().Count(), 1u);
    a.SetFillSolid(true);
    a.Circle(100, 100, 6, kBlack);
    EXPECT_EQ(a.List().Count(), 2u);
}

TEST(DisplayList, ALongDrawingIsFoldedAndStillReplaysExactly)
{
    PictureArea a = MakeArea();
    a.SetFillSolid(true);
    const std::size_t n = DisplayList::kFoldLimit + 1000;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i % 317), y = static_cast<double>((i * 7) % 293);
        if (i % 3 == 0) a.Line(x, y, 320 - y, x, qRgb(i % 256, 0, 0));
        else if (i % 3 == 1) a.PSet(x, y, qRgb(0, i % 256, 0));
        else a.Circle(x, y, 3, qRgb(0, 0, i % 256));
    }
    EXPECT_TRUE(a.List().HasFolded());
    EXPECT_LT(a.List().Count(), DisplayList::kFoldLimit);
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
    EXPECT_EQ(a.List().Render(2.5).size(), QSize(803, 743));
}

TEST(DisplayList, RestoreBringsBackTheExactPixelsAndTheDrawingState)
{
    PictureArea a = MakeArea();
    DrawEveryKind(a);
    const QImage before = a.image().copy();
    const SavedPicture saved = a.Save();
    a.SetLineStyle(1);
    a.SetFillSolid(false);
    a.SetFillColor(kRed);
    a.Line(0, 0, 320, 296, kBlack);
    a.Print(QStringLiteral("more"));
    a.Restore(saved);
    EXPECT_TRUE(SameImage(a.image(), before));
    EXPECT_EQ(a.CurrentX(), saved.state.curX);
    EXPECT_EQ(a.CurrentY(), saved.state.curY);
    EXPECT_EQ(a.LineStyle(), 0);
    EXPECT_TRUE(a.FillSolid());
    EXPECT_EQ(a.FillColor(), qRgb(0, 128, 128));
    EXPECT_EQ(a.ForeColor(), qRgb(0, 0, 255));
    // Drawing after a restore goes on from the restored list, and the snapshot stays as it was.
    a.Line(0, 0, 320, 296, kBlack);
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
    EXPECT_TRUE(SameImage(saved.list.Render(1.0), before));
}

TEST(DisplayList, RestoreAfterAnEraseAndIntoAFreshArea)
{
    PictureArea a = MakeArea();
    DrawEveryKind(a);
    const SavedPicture saved = a.Save();
    a.Cls();
    EXPECT_EQ(a.List().Count(), 0u);
    a.Restore(saved);
    PictureArea b = MakeArea();
    b.Restore(saved);
    EXPECT_TRUE(SameImage(a.image(), b.image()));
    PictureArea other(QSize(102, 52), Qt::white, Qt::black, AreaFont());
    other.Restore(saved);
    EXPECT_EQ(CountColour(other.image(), kWhite), 100 * 50);
}

TEST(DisplayList, ZoomGrowsTheWidgetButNotTheImage)
{
    PictureArea a = MakeArea();
    DrawEveryKind(a);
    const QImage before = a.image().copy();
    a.SetZoom(2.0);
    EXPECT_EQ(a.size(), QSize(642 + 4, 594 + 4));
    a.Line(0, 0, 320, 296, kBlack);
    a.SetZoom(1.0);
    EXPECT_EQ(a.size(), QSize(323, 299));
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
    EXPECT_FALSE(SameImage(a.image(), before));
}

} // namespace

namespace {

TEST(DisplayList, DrawingWhileZoomedShowsWhatAFreshReplayShows)
{
    PictureArea a = MakeArea();
    a.SetZoom(2.0);
    DrawEveryKind(a);
    const QImage drawn = a.grab().toImage();
    a.SetZoom(1.0);
    a.SetZoom(2.0);
    EXPECT_TRUE(SameImage(a.grab().toImage(), drawn));
}

} // namespace

namespace {

// From the first to the last pixel that is not white in row y (or column x when vertical).
int InkExtent(const QImage& img, int at, bool vertical)
{
    int first = -1, last = -1;
    const int n = vertical ? img.height() : img.width();
    for (int i = 0; i < n; ++i) {
        const QRgb c = vertical ? img.pixel(at, i) : img.pixel(i, at);
        if ((c & 0xffffff) == 0xffffff) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first < 0 ? 0 : last - first + 1;
}

struct DiscCase {
    const char* name;
    bool filled;
    QRgb fill;
};
const DiscCase kDiscs[] = {
    {"open", false, 0},
    {"filled_in_its_own_colour", true, qRgb(128, 0, 128)},
    {"filled_in_another_colour", true, qRgb(0, 128, 128)},
};

class DiscsAtScale : public ::testing::TestWithParam<DiscCase> {};

// A disc of radius 3 is 7 pixels across at 100 %; zoomed, its radius and its pen grow alike.
TEST_P(DiscsAtScale, AreAsWideAsTheirPixelsScaled)
{
    PictureArea a = MakeArea();
    a.SetFillSolid(GetParam().filled);
    a.SetFillColor(GetParam().fill);
    a.Circle(100, 60, 3, qRgb(128, 0, 128));
    for (int s : {1, 2, 3}) {
        SCOPED_TRACE(s);
        const QImage img = a.List().Render(s);
        const int centre = static_cast<int>((60 + 0.5) * s);
        EXPECT_EQ(InkExtent(img, centre, false), 7 * s);
        EXPECT_EQ(InkExtent(img, static_cast<int>((100 + 0.5) * s), true), 7 * s);
    }
}

// Whether the ink of the square from (left, top), side pixels wide, is the same mirrored left to
// right and top to bottom.
bool InkIsMirrorSymmetric(const QImage& img, int left, int top, int side)
{
    const auto ink = [&](int x, int y) { return (img.pixel(x, y) & 0xffffff) != 0xffffff; };
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) {
            const int mx = 2 * left + side - 1 - x, my = 2 * top + side - 1 - y;
            if (ink(x, y) != ink(mx, y) || ink(x, y) != ink(x, my)) return false;
        }
    return true;
}

// Zoomed, every pixel of a disc has its mirror images about the disc's centre, a margin included.
TEST_P(DiscsAtScale, AreSymmetricAboutTheirCentreWhenZoomed)
{
    PictureArea a = MakeArea();
    a.SetFillSolid(GetParam().filled);
    a.SetFillColor(GetParam().fill);
    for (int radius : {1, 3, 6}) {
        a.Cls();
        a.Circle(100, 60, radius, qRgb(128, 0, 128));
        for (int s : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << " scale " << s);
            const QImage img = a.List().Render(s);
            const int side = (2 * radius + 1) * s;
            EXPECT_EQ(InkExtent(img, static_cast<int>((100 + 0.5) * s), true), side);
            EXPECT_TRUE(InkIsMirrorSymmetric(img, (100 - radius) * s - s, (60 - radius) * s - s,
                                             side + 2 * s));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DiscsAtScale, ::testing::ValuesIn(kDiscs),
                         [](const auto& info) { return std::string(info.param.name); });

// Folded twice, the oldest drawing is still there at 100 %, at the baked scale and between.
TEST(DisplayList, AFoldedDrawingKeepsItsOldestPrimitivesAtEveryScale)
{
    PictureArea a = MakeArea();
    a.Line(0, 160, 320, 160, kRed);
    const std::size_t n = 2 * DisplayList::kFoldLimit + 10;
    for (std::size_t i = 0; i < n; ++i)
        a.PSet(static_cast<double>(i % 317), static_cast<double>((i / 317) % 100), kBlack);
    ASSERT_TRUE(a.List().HasFolded());
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
    for (double s : {2.0, 3.0}) {
        SCOPED_TRACE(s);
        const QImage big = a.List().Render(s);
        const int row = static_cast<int>(160 * s + s / 2);
        EXPECT_TRUE(IsColour(big, static_cast<int>(200 * s), row, kRed));
        EXPECT_TRUE(IsColour(big, static_cast<int>(200 * s), static_cast<int>(130 * s), kWhite));
        EXPECT_TRUE(IsColour(big, static_cast<int>(50 * s + s / 2),
                             static_cast<int>(50 * s + s / 2), kBlack));
    }
}

// Whether the screen shows the list replayed at the zoom times the desktop's scale, inside the border.
void ExpectTheScreenShowsTheReplay(PictureArea& a)
{
    QImage shown = a.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shown.devicePixelRatio();
    shown.setDevicePixelRatio(1.0);
    const QImage expected = a.List().Render(a.Zoom() * ratio);
    const int border = static_cast<int>(std::lround(std::max(1.0, std::round(a.Zoom())) * ratio));
    // The widget's size is rounded up in its own pixels, so a scaled desktop may add one row.
    const QSize margin = shown.size() - expected.size();
    for (int m : {margin.width(), margin.height()}) {
        EXPECT_GE(m, 2 * border);
        EXPECT_LT(m, 2 * border + ratio);
    }
    EXPECT_TRUE(SameImage(shown.copy(QRect(QPoint(border, border), expected.size())), expected));
}

// The screen shows the list replayed at the zoom times the desktop's scale, whether it was drawn
// before the zoom changed or while it was shown.
TEST(DisplayList, TheScreenShowsTheReplayAtTheZoomTimesTheDesktopScale)
{
    PictureArea a = MakeArea();
    DrawEveryKind(a);
    int k = 0;
    for (double zoom : {1.0, 2.0, 1.0, 2.5}) {
        SCOPED_TRACE(zoom);
        a.SetZoom(zoom);
        a.Line(0, 10 * ++k, 320, 296, kBlack);
        ExpectTheScreenShowsTheReplay(a);
    }
}

// Zoomed, the screen follows a restored picture, a picture known by its pixels and an erase.
TEST(DisplayList, TheZoomedScreenFollowsRestoreAPictureOfPixelsAndErase)
{
    PictureArea a = MakeArea();
    a.SetZoom(2.0);
    DrawEveryKind(a);
    const SavedPicture saved = a.Save();
    const QImage pixels = a.image().copy();
    a.Line(0, 0, 320, 296, kBlack);
    a.Restore(saved);
    ExpectTheScreenShowsTheReplay(a);
    a.Cls();
    ExpectTheScreenShowsTheReplay(a);
    a.SetImage(pixels);
    ExpectTheScreenShowsTheReplay(a);
    EXPECT_TRUE(SameImage(a.image(), pixels));
}

struct RedrawnCase {
    const char* name;
    int shape; // 0 a line, 1 a disc, 2 a text
    std::function<void(PictureArea&)> change;
};
// Each draws the same shape again in another style, fill or font: that is stored, not taken
// for a repeat of the one before.
const RedrawnCase kRedrawn[] = {
    {"line_solid_after_dashed", 0, [](PictureArea& a) { a.SetLineStyle(0); }},
    {"disc_in_another_fill", 1, [](PictureArea& a) { a.SetFillColor(qRgb(0, 0, 128)); }},
    {"text_in_another_size", 2,
     [](PictureArea& a) {
         QFont f = a.font();
         f.setPixelSize(30);
         a.setFont(f);
     }},
};

class RedrawnInAnotherStyle : public ::testing::TestWithParam<RedrawnCase> {};

TEST_P(RedrawnInAnotherStyle, IsStoredAndReplayed)
{
    PictureArea a = MakeArea();
    a.SetLineStyle(1);
    a.SetFillSolid(true);
    a.SetFillColor(qRgb(0, 128, 128));
    const auto draw = [&a](int shape) {
        if (shape == 0) a.Line(10, 20, 300, 20, kBlack);
        if (shape == 1) a.Circle(100, 100, 6, kBlack);
        if (shape == 2) {
            a.SetPosition(40, 150);
            a.Print(QStringLiteral("ｘ"));
        }
    };
    draw(GetParam().shape);
    const QImage first = a.image().copy();
    GetParam().change(a);
    draw(GetParam().shape);
    ASSERT_FALSE(SameImage(a.image(), first));
    EXPECT_TRUE(SameImage(a.List().Render(1.0), a.image()));
}

INSTANTIATE_TEST_SUITE_P(Table, RedrawnInAnotherStyle, ::testing::ValuesIn(kRedrawn),
                         [](const auto& info) { return std::string(info.param.name); });

// Zoomed, a pixel and a one-pixel line become squares of the scale's size at the scaled place.
TEST(DisplayList, APixelIsASquareOfTheScale)
{
    PictureArea a = MakeArea();
    a.PSet(100, 100, kBlack);
    a.Line(55, 55, 55.2, 54.8, kRed);
    for (int s : {2, 3}) {
        SCOPED_TRACE(s);
        const QImage big = a.List().Render(s);
        EXPECT_EQ(CountColour(big, kBlack), s * s);
        EXPECT_EQ(CountColour(big, kBlack, QRect(100 * s, 100 * s, s, s)), s * s);
        EXPECT_EQ(CountColour(big, kRed), s * s);
        EXPECT_EQ(CountColour(big, kRed, QRect(55 * s, 55 * s, s, s)), s * s);
    }
}

} // namespace
