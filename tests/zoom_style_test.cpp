/*
 * Checks the application's zooming style against a second instance of the base style it wraps. At
 * 100 % metrics and pictures must match that base exactly; at larger zooms indicators, scroll bars
 * and arrows must grow while frame width and button margin stay. Widgets are rendered off screen
 * into images, which are compared whole or by counting their dark pixels. The zoom is state shared
 * by all of this, so a test sets it before it asks for sizes or draws.
 */
#include "widgets/zoom_style.h"

#include "widgets/twips.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ZoomStyleTest : public ::testing::Test {
protected:
    // The zoom outlives a test: one that ends at 200 % would hand it on, and the next test's
    // comparisons at 100 % would fail.
    void TearDown() override { SetTwipsZoom(100); }
    // The style the zooming one wraps: the application's own kind.
    std::unique_ptr<QStyle> plain{QStyleFactory::create(
        static_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name())};
};

QImage Shot(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without the fill two equal drawings could differ
    // wherever the widget paints nothing.
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

// Pixels darker than mid-grey: the drawn parts of an indicator.
int Dark(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST_F(ZoomStyleTest, TheApplicationUsesIt)
{
    ASSERT_NE(dynamic_cast<ZoomStyle*>(QApplication::style()), nullptr);
    ASSERT_NE(plain, nullptr);
}

TEST_F(ZoomStyleTest, IndicatorsAndScrollBarsGrowWithTheZoomAndStayAsTheyAreAt100)
{
    QStyle* zoomed = QApplication::style();
    const QStyle::PixelMetric grown[] = {
        QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight,
        QStyle::PM_IndicatorWidth,          QStyle::PM_IndicatorHeight,
        QStyle::PM_ScrollBarExtent,         QStyle::PM_ScrollBarSliderMin,
        QStyle::PM_RadioButtonLabelSpacing, QStyle::PM_CheckBoxLabelSpacing};
    for (QStyle::PixelMetric m : grown)
        EXPECT_EQ(zoomed->pixelMetric(m), plain->pixelMetric(m)) << m;
    SetTwipsZoom(200);
    for (QStyle::PixelMetric m : grown)
        EXPECT_EQ(zoomed->pixelMetric(m), 2 * plain->pixelMetric(m)) << m;
    // The expected value is in whole numbers, rounded down: an extent of 16 gives 24, one of 15
    // gives 22.
    SetTwipsZoom(150);
    EXPECT_EQ(zoomed->pixelMetric(QStyle::PM_ScrollBarExtent),
              plain->pixelMetric(QStyle::PM_ScrollBarExtent) * 3 / 2);
    // Other sizes keep the style's own.
    EXPECT_EQ(zoomed->pixelMetric(QStyle::PM_DefaultFrameWidth),
              plain->pixelMetric(QStyle::PM_DefaultFrameWidth));
    EXPECT_EQ(zoomed->pixelMetric(QStyle::PM_ButtonMargin),
              plain->pixelMetric(QStyle::PM_ButtonMargin));
}

TEST_F(ZoomStyleTest, AChosenOptionIsDrawnAsBeforeAt100AndLargerWhenZoomed)
{
    QRadioButton chosen;
    chosen.setChecked(true);
    chosen.setFixedSize(80, 40);
    const QImage ours = Shot(chosen);
    // setStyle does not take ownership. The button is local to the test and is gone before the
    // fixture's style is destroyed.
    chosen.setStyle(plain.get());
    EXPECT_EQ(ours, Shot(chosen)); // pixel for pixel at 100 %
    // Null hands the button back to the application's style, which the zoomed picture needs.
    chosen.setStyle(nullptr);
    SetTwipsZoom(200);
    // Twice the width and height make about four times the area; asking for more than three leaves
    // room for smoothed edges. The button has no caption, so only the indicator is counted.
    EXPECT_GT(Dark(Shot(chosen)), 3 * Dark(ours));
}

// Ink of an arrow: pixels clearly darker than the button around it.
int ArrowInk(const QImage& img, QRect box)
{
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <= here: a box 16 wide
    // from 0 ends at 15.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(img.pixel(x, y)) < 150) ++n;
    return n;
}

TEST_F(ZoomStyleTest, AScrollBarsArrowsGrowWithItsExtentAndAreAsBeforeAt100)
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    auto arrowInk = [&bar] {
        // The bar takes the width of the current zoom at each call, so the later pictures depend
        // on this having run first.
        bar.resize(bar.sizeHint().width(), 300);
        QStyleOptionSlider o;
        // QScrollBar's own initStyleOption is protected, so the fields that place the arrow button
        // are filled in by hand.
        o.initFrom(&bar);
        o.orientation = Qt::Vertical;
        o.minimum = 0;
        o.maximum = 100;
        o.rect = bar.rect();
        const QRect up = bar.style()->subControlRect(QStyle::CC_ScrollBar, &o,
                                                     QStyle::SC_ScrollBarSubLine, &bar);
        return ArrowInk(Shot(bar), up);
    };
    const int at100 = arrowInk();
    EXPECT_GT(at100, 0);
    const QImage ours = Shot(bar);
    bar.setStyle(plain.get());
    EXPECT_EQ(ours, Shot(bar)); // pixel for pixel at 100 %
    bar.setStyle(nullptr);
    SetTwipsZoom(200);
    EXPECT_EQ(bar.sizeHint().width(), 2 * plain->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_GT(arrowInk(), 3 * at100);
}

// An option button whose drawing can be asked for in any state.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    // Opens up the protected initStyleOption. The extra flags are only added, so State_None leaves
    // the button's real state.
    QStyleOptionButton StyleOption(QStyle::State extra) const
    {
        QStyleOptionButton o;
        initStyleOption(&o);
        o.state |= extra;
        return o;
    }
};

QImage Drawn(const Option& option, QStyle::State extra)
{
    QImage img(option.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QStyleOptionButton o = option.StyleOption(extra);
    // Asking the style directly shows focus, hover or pressed without the widget having to be in
    // that state.
    option.style()->drawControl(QStyle::CE_RadioButton, &o, &p, &option);
    return img;
}

TEST_F(ZoomStyleTest, AnOptionsOwnGapPlacesItsCaptionAsTheStyleSheetsSpacingDid)
{
    for (int zoom : {100, 125, 150, 200, 250, 300}) {
        // This comes before the options are built, as their font and size follow the current zoom:
        // 975 twips are 65 pixels at 100 % and 130 at 200 %.
        SetTwipsZoom(zoom);
        Option sheet(QStringLiteral("２次元表示")), gap(QStringLiteral("２次元表示"));
        for (Option* o : {&sheet, &gap}) {
            QFont f = o->font();
            f.setPixelSize(ZoomedPixels(10));
            o->setFont(f);
            o->setFixedSize(Twips(975), Twips(270));
        }
        sheet.setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
        SetLabelGap(&gap, 1);
        for (bool checked : {false, true}) {
            SCOPED_TRACE(testing::Message() << zoom << " % checked " << checked);
            sheet.setChecked(checked);
            gap.setChecked(checked);
            EXPECT_EQ(Shot(gap), Shot(sheet));
            for (QStyle::StateFlag s : {QStyle::State_HasFocus, QStyle::State_MouseOver,
                                        QStyle::State_Sunken, QStyle::State_None}) {
                EXPECT_EQ(Drawn(gap, s), Drawn(sheet, s)) << s;
                const QStyleOptionButton o = gap.StyleOption(s);
                for (QStyle::SubElement e :
                     {QStyle::SE_RadioButtonClickRect, QStyle::SE_RadioButtonContents,
                      QStyle::SE_RadioButtonFocusRect})
                    EXPECT_EQ(gap.style()->subElementRect(e, &o, &gap),
                              sheet.style()->subElementRect(e, &o, &sheet))
                        << e;
            }
            sheet.setEnabled(false);
            gap.setEnabled(false);
            EXPECT_EQ(Shot(gap), Shot(sheet));
            // The same pair serves the next pass, which must start enabled again.
            sheet.setEnabled(true);
            gap.setEnabled(true);
        }
        EXPECT_EQ(gap.sizeHint(), sheet.sizeHint());
        // Without a gap of its own an option keeps the style's.
        Option plainOption(QStringLiteral("２次元表示"));
        // With the size equal, a different contents rectangle does not come from the widget's own
        // size.
        plainOption.setFixedSize(gap.size());
        const QStyleOptionButton o = plainOption.StyleOption(QStyle::State_None);
        EXPECT_NE(
            plainOption.style()->subElementRect(QStyle::SE_RadioButtonContents, &o, &plainOption),
            gap.style()->subElementRect(QStyle::SE_RadioButtonContents, &o, &gap));
    }
}

bool ImagePluginLoaded()
{
    // Linux lists here each file mapped into the process, with its path. If the list cannot be
    // opened the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST_F(ZoomStyleTest, AGroupBoxIsDrawnAsBeforeWithoutMappingAnImagePlugin)
{
    QGroupBox frame(QStringLiteral("表示モード"));
    frame.setFixedSize(153, 49);
    const QImage ours = Shot(frame);
    // This has to stand before the GIF below, and holds only if nothing earlier in the process
    // loaded such a plugin.
    EXPECT_FALSE(ImagePluginLoaded());
    frame.setStyle(plain.get());
    EXPECT_EQ(ours, Shot(frame)); // pixel for pixel
    // The plugins are still found when an image needs one.
    QImage gif;
    // The bare signature has no image after it, so loading fails, but Qt must load its plugins to
    // look for a GIF reader.
    EXPECT_FALSE(gif.loadFromData(QByteArray("GIF89a"), "GIF"));
    EXPECT_TRUE(ImagePluginLoaded());
}

} // namespace
