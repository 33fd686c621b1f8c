/*
 * Checks a picture widget by drawing on it and counting or probing the pixels of its inner image.
 * Most tests start from the small area built by MakeArea, draw in black on white and compare exact
 * colours. The last one shows the widget and counts paint events, to tie the image to what reaches
 * the screen.
 */
#include "widgets/picture_area.h"

#include "support/pixels.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

PictureArea MakeArea()
{
    QFont f;
    // Without antialiasing, glyph pixels have the pure text colour, so tests can count them by
    // exact match.
    f.setStyleStrategy(QFont::NoAntialias);
    // The outer size includes a border of one pixel on each side, which leaves an inner image of
    // 100 by 50.
    return PictureArea(QSize(102, 52), Qt::white, Qt::black, f);
}

TEST(PictureArea, TheInnerImageExcludesTheBorder)
{
    PictureArea a = MakeArea();
    EXPECT_EQ(a.size(), QSize(102, 52));
    EXPECT_EQ(a.image().size(), QSize(100, 50));
}

// Every screen pixel of a zoomed picture pixel, after the border of the zoom's width, means it.
TEST(PictureArea, AClickMeansThePicturePixelUnderItAtEveryZoom)
{
    PictureArea a = MakeArea();
    for (int zoom : {1, 2, 3}) {
        a.SetZoom(zoom);
        for (int k = 0; k < zoom; ++k) {
            // At zoom 3, picture pixel 10 covers screen pixels 33 to 35. For the last, a plain (35
            // - 3) / 3 is 10.67 and would round to 11, so the returned point has to stay within
            // half a pixel of 10.
            const QPointF p = a.InnerPixelAt(QPoint(zoom + zoom * 10 + k, zoom + zoom * 20 + k));
            EXPECT_EQ(std::lround(p.x()), 10) << zoom << " " << k;
            EXPECT_EQ(std::lround(p.y()), 20) << zoom << " " << k;
        }
    }
    a.SetZoom(1);
    EXPECT_EQ(a.InnerPixelAt(QPoint(11, 21)), QPointF(10, 20));
}

TEST(PictureArea, LinesAreOnePixelAliasedWithBothEndsAndRoundedPositions)
{
    PictureArea a = MakeArea();
    a.Line(10.4, 20.6, 30.4, 20.6, kBlack);
    // The ends round to 10 and 30, and both are drawn: 21 pixels.
    EXPECT_EQ(CountColour(a.image(), kBlack), 21);
    EXPECT_TRUE(IsColour(a.image(), 10, 21, kBlack));
    EXPECT_TRUE(IsColour(a.image(), 30, 21, kBlack));
    // The current position keeps the unrounded coordinate.
    EXPECT_EQ(a.CurrentX(), 30.4);
    a.LineTo(30.4, 40.0, kBlack);
    EXPECT_TRUE(IsColour(a.image(), 30, 40, kBlack));
    // From y 21 to 40 there are 20 pixels, but the first is already black from the line before.
    EXPECT_EQ(CountColour(a.image(), kBlack) - 21, 19);
}

TEST(PictureArea, FarInfiniteAndNaNPointsAreClipped)
{
    PictureArea a = MakeArea();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    a.Line(10, 10, 1e30, 10, kBlack);
    // The visible part runs from x 10 to the last column, 99.
    EXPECT_EQ(CountColour(a.image(), kBlack), 90);
    a.Cls();
    a.Line(10, 10, inf, 10, kBlack);
    a.Line(nan, 10, 20, 20, kBlack);
    // Both ends lie left of the image, so nothing may show despite the huge height.
    a.Line(-1e38, -1e38, -1e37, 1e38, kBlack);
    a.PSet(nan, nan, kBlack);
    a.PSet(1e20, 5, kBlack);
    a.Circle(inf, 3, 3, kBlack);
    a.Circle(1e30, 1e30, 3, kBlack);
    a.SetPosition(nan, 1e300);
    a.Print("x");
    // One count covers all the calls since Cls: a single stray pixel from any of them fails the
    // test.
    EXPECT_EQ(CountColour(a.image(), kBlack), 0);
}

TEST(PictureArea, ClsErasesAndResetsThePosition)
{
    PictureArea a = MakeArea();
    a.Line(0, 0, 99, 49, kBlack);
    a.Cls();
    EXPECT_EQ(CountColour(a.image(), kWhite), 100 * 50);
    EXPECT_EQ(a.CurrentX(), 0);
    EXPECT_EQ(a.CurrentY(), 0);
}

TEST(PictureArea, PrintMovesToTheStartOfTheNextLine)
{
    PictureArea a = MakeArea();
    a.SetPosition(40, 3);
    a.Print("A\r\nB");
    EXPECT_EQ(a.CurrentX(), 0);
    // The carriage return and line feed make one break, and the end of Print makes another, hence
    // two line heights.
    EXPECT_EQ(a.CurrentY(), 3 + 2 * a.LineHeight());
    EXPECT_GT(CountColour(a.image(), kBlack, QRect(40, 3, 20, a.LineHeight())), 0);
    // B starts at the left edge, not under A at x 40.
    EXPECT_GT(CountColour(a.image(), kBlack, QRect(0, 3 + a.LineHeight(), 20, a.LineHeight())), 0);
}

TEST(PictureArea, SolidCirclesAreFilled)
{
    PictureArea a = MakeArea();
    a.SetFillSolid(true);
    a.SetFillColor(qRgb(0, 128, 0));
    a.Circle(50, 25, 3, qRgb(0, 128, 0));
    EXPECT_TRUE(IsColour(a.image(), 50, 25, qRgb(0, 128, 0)));
    EXPECT_TRUE(IsColour(a.image(), 53, 25, qRgb(0, 128, 0)));
    // The radius of 3 reaches x 53; two pixels further out must still be background.
    EXPECT_FALSE(IsColour(a.image(), 55, 25, qRgb(0, 128, 0)));
}

} // namespace

namespace {

// Counts the area's repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets the event go on to the area, which then paints as usual.
        return false;
    }
};

} // namespace

// Drawing that lets the window process its messages after every line still repaints only about
// 60 times a second, and the last drawing reaches the screen once it is flushed. The bound is far
// from any real timing: it fails only if the throttle is gone.
TEST(PictureArea, TheScreenFollowsManyDrawingsInFewRepaints)
{
    PictureArea a(QSize(100, 100), Qt::white, Qt::black, QFont());
    a.show();
    // The first paint after showing happens here, before the counter is attached.
    QCoreApplication::processEvents();
    PaintCounter counter;
    a.installEventFilter(&counter);
    for (int i = 0; i < 200; ++i) {
        a.Line(0, i % 90, 90, i % 90, qRgb(0, 0, 0));
        // Without a throttle, each of the 200 rounds could bring its own repaint.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    EXPECT_LT(counter.paints, 50);
    a.FlushToScreen();
    // The count restarts after the flush, so the single paint expected below is the one the flush
    // asked for.
    counter.paints = 0;
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // The grab includes the border, so the copy starts at 1, 1. Images of different formats do not
    // compare equal, hence the conversion.
    EXPECT_EQ(a.grab().toImage().copy(1, 1, 98, 98),
              a.image().convertToFormat(a.grab().toImage().format()).copy(0, 0, 98, 98));
}
