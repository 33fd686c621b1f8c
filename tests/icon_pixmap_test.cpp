/*
 * Checks that icons come from renders made at build time where their size allows, and from the SVG
 * otherwise, with the same pixels either way. The tests compare the pixmaps with what QIcon draws
 * from the same SVG, and look at the process's loaded libraries to tell whether Qt's SVG icon
 * engine was needed. Order matters: drawing one SVG through QIcon loads the engine, so whatever
 * must do without it has to run and be checked first.
 */
#include "widgets/icon_pixmap.h"

#include "support/test_env.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Linux lists the libraries mapped into the process in this file. If it cannot be opened, the
// answer is false.
bool SvgIconEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("iconengines/libqsvgicon");
}

// Both sides of a comparison get one pixel format, so that a difference in format does not count
// as a difference in the picture.
QImage Pixels(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QStringList Icons()
{
    QStringList icons;
    for (const QString& name : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}))
        icons.append(QStringLiteral(":/icons/") + name);
    return icons;
}

} // namespace

TEST(IconPixmap, TheRendersMadeAtBuildTimeAreTheSvgsOwnPixelsAndNeedNoSvgRenderer)
{
    TestEnv env(true);
    const QStringList icons = Icons();
    ASSERT_EQ(icons.size(), 16);
    std::vector<QImage> built;
    // All the built pixmaps are fetched before the first QIcon drawing below, which loads the
    // engine.
    for (const QString& icon : icons) built.push_back(Pixels(IconPixmap(icon, 32)));
    const QIcon window = WindowIcon(QStringLiteral(":/icons/window.svg"));
    EXPECT_EQ(window.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    std::vector<QImage> windowBuilt;
    for (const QSize& s : window.availableSizes()) windowBuilt.push_back(Pixels(window.pixmap(s)));
    EXPECT_FALSE(SvgIconEngineLoaded());

    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(icons[i].toStdString());
        const QImage svg = Pixels(QIcon(icons[i]).pixmap(QSize(32, 32)));
        ASSERT_EQ(built[i].size(), QSize(32, 32));
        EXPECT_TRUE(built[i] == svg);
    }
    for (size_t i = 0; i < windowBuilt.size(); ++i) {
        const QSize s = window.availableSizes()[i];
        EXPECT_TRUE(windowBuilt[i] == Pixels(QIcon(QStringLiteral(":/icons/window.svg")).pixmap(s)))
            << s.width();
    }
    EXPECT_TRUE(SvgIconEngineLoaded());
}

TEST(IconPixmap, OtherSizesAreDrawnFromTheSvg)
{
    TestEnv env(true);
    const QString icon = QStringLiteral(":/icons/help.svg");
    const QImage zoomed = Pixels(IconPixmap(icon, 48)); // 150 %
    EXPECT_TRUE(SvgIconEngineLoaded());
    ASSERT_EQ(zoomed.size(), QSize(48, 48));
    EXPECT_TRUE(zoomed == Pixels(QIcon(icon).pixmap(QSize(48, 48))));
}

TEST(IconPixmap, TheMainWindowStartsWithoutDrawingSvg)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // Holds only in a process where no earlier test has drawn an SVG.
    EXPECT_FALSE(SvgIconEngineLoaded());
}

// Also run on a desktop scaled to 200 %, where the renders made at build time are too small.
TEST(IconPixmap, HoldsAsManyDevicePixelsAsTheScreenShowsSharp)
{
    TestEnv env(true);
    const qreal dpr = qApp->devicePixelRatio();
    for (const QString& icon : Icons()) {
        SCOPED_TRACE(icon.toStdString());
        const QPixmap p = IconPixmap(icon, 32);
        // The pixmap's size counts device pixels: at a ratio of 2, side 32 gives 64 by 64.
        EXPECT_EQ(p.size(), QSize(32, 32) * dpr);
        EXPECT_EQ(p.devicePixelRatio(), dpr);
        EXPECT_TRUE(Pixels(p) == Pixels(QIcon(icon).pixmap(QSize(32, 32))));
    }
    const QString svg = QStringLiteral(":/icons/window.svg");
    for (int side : kWindowIconSides)
        EXPECT_TRUE(Pixels(WindowIcon(svg).pixmap(QSize(side, side))) ==
                    Pixels(QIcon(svg).pixmap(QSize(side, side))))
            << side;
}
