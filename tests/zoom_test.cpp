#include "ui/main/zoom.h"

#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_actions.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct StepCase {
    const char* name;
    int from, direction, to;
};
const StepCase kSteps[] = {
    {"in_from_100", 100, 1, 125},        {"in_from_250", 250, 1, 300},
    {"in_at_the_top", 300, 1, 300},      {"out_from_150", 150, -1, 125},
    {"out_at_the_bottom", 100, -1, 100}, {"out_from_125_to_the_bottom", 125, -1, 100},
    {"out_from_the_top", 300, -1, 250},  {"in_between_steps", 170, 1, 200},
    {"out_between_steps", 170, -1, 150},
};

class ZoomStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTable, GoOneStepAndStopAtTheEnds)
{
    EXPECT_EQ(NextZoomStep(GetParam().from, GetParam().direction), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoomStepTable, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FullScreenZoom, TheLargestStepThatFitsTheScreen)
{
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1920, 1080)), 250);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1024, 768)), 150);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(3840, 2160)), 300);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(320, 200)), 100);
    // Exactly as wide or as high as the screen still fits.
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1600, 1000)), 250);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(2000, 1128)), 300);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1920, 1200)), 300);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1920, 1127)), 250); // 300 % is 1128 high
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1366, 768)), 200);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(1280, 720)), 150);
    EXPECT_EQ(LargestZoomFitting(QSize(9600, 5640), QSize(800, 800)), 125);
    EXPECT_EQ(LargestZoomFitting(QSize(), QSize(800, 800)), 300);
}

// Every test leaves the program at 100 % with nothing remembered.
class Zoomed : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetZoom(100, false);
        QSettings().remove(QStringLiteral("view/zoom"));
    }
    TestEnv env{true};
};

TEST_F(Zoomed, TheMainWindowScalesAsAWholeAndComesBackExactly)
{
    frmMain w;
    w.Start();
    const QImage before = w.grab().toImage();
    const QRect idou = Child<QWidget>(w, "cmdIdou")->geometry();
    SetZoom(200, true);
    EXPECT_EQ(w.size(), QSize(1280, 752));
    EXPECT_EQ(Child<QWidget>(w, "cmdIdou")->geometry(), QRect(448, 352, 162, 66));
    EXPECT_EQ(Child<QWidget>(w, "opt3D")->geometry(), QRect(160, 48, 130, 36));
    EXPECT_EQ(Child<QWidget>(w, "pctCood")->pos(), QPoint(624, 144));
    EXPECT_EQ(Child<QWidget>(w, "pctCood")->size(), QSize(646, 598));
    EXPECT_EQ(Child<QRadioButton>(w, "opt2D")->font().pixelSize(), 20);
    EXPECT_EQ(QApplication::font().pixelSize(), 24);
    // The picture stays at 100 % underneath; the screen replays it.
    EXPECT_EQ(Child<PictureArea>(w, "pctCood")->image().size(), QSize(321, 297));
    SetZoom(100, false);
    EXPECT_EQ(Child<QWidget>(w, "cmdIdou")->geometry(), idou);
    EXPECT_EQ(QApplication::font().pixelSize(), 12);
    EXPECT_EQ(w.grab().toImage(), before);
}

TEST_F(Zoomed, TheZoomedScreenShowsTheAxisTwoPixelsThick)
{
    frmMain w;
    w.Start();
    SetZoom(200, false);
    auto* cood = Child<PictureArea>(w, "pctCood");
    const QImage shown = cood->grab().toImage();
    // Border of 2 pixels, then the axis row 160 as rows 320 and 321.
    const int x = 2 + 2 * 40;
    EXPECT_TRUE(IsColour(shown, x, 2 + 319, qRgb(255, 255, 255)));
    EXPECT_TRUE(IsColour(shown, x, 2 + 320, qRgb(255, 0, 0)));
    EXPECT_TRUE(IsColour(shown, x, 2 + 321, qRgb(255, 0, 0)));
    EXPECT_TRUE(IsColour(shown, x, 2 + 322, qRgb(255, 255, 255)));
}

TEST_F(Zoomed, ADialogOpensAtTheZoomWithItsFontsScaled)
{
    frmMain w;
    w.Start();
    SetZoom(150, false);
    QSize size;
    int fontPixels = 0;
    SetModalDriver([&](QDialog& d) {
        size = d.size();
        fontPixels = d.font().pixelSize();
    });
    w.cmdHelp_Click();
    EXPECT_EQ(size, QSize(7830 * 150 / 1500, 4770 * 150 / 1500));
    EXPECT_EQ(fontPixels, 27);
    SetZoom(100, false);
    w.cmdHelp_Click();
    EXPECT_EQ(size, QSize(522, 318));
    EXPECT_EQ(fontPixels, 18);
}

TEST_F(Zoomed, TheZoomIsRememberedAndTheCommandLineWinsForOneRun)
{
    SetZoom(150, true);
    SetZoom(100, false);
    StartZoom(std::nullopt);
    EXPECT_EQ(CurrentZoom(), 150);
    StartZoom(250);
    EXPECT_EQ(CurrentZoom(), 250);
    EXPECT_EQ(QSettings().value(QStringLiteral("view/zoom")).toInt(), 150);
    QSettings().setValue(QStringLiteral("view/zoom"), 170);
    StartZoom(std::nullopt);
    EXPECT_EQ(CurrentZoom(), 100);
}

TEST_F(Zoomed, TheZoomKeysStepThroughTheMenu)
{
    frmMain w;
    w.Start();
    // On a screen too small for 150 % (the plain test screen), the second step stays at 125 %.
    const int second = std::min(150, LargestZoomOnScreen(w));
    w.ZoomIn();
    w.ZoomIn();
    EXPECT_EQ(CurrentZoom(), second);
    w.ZoomOut();
    EXPECT_EQ(CurrentZoom(), NextZoomStep(second, -1));
    w.ResetZoom();
    EXPECT_EQ(CurrentZoom(), 100);
    EXPECT_EQ(QSettings().value(QStringLiteral("view/zoom")).toInt(), 100);
}

} // namespace

namespace {

// Ctrl++ stops at the largest step whose window the screen holds (250 % on a full-HD screen,
// whose 1080 rows cannot hold the 1128 of 300 %), and 表示倍率 offers no larger one.
TEST_F(Zoomed, ZoomingInStopsAtTheLargestStepThatFitsTheScreen)
{
    frmMain w;
    w.Start();
    ShowActive(w);
    const QRect screen = w.screen()->availableGeometry();
    const int largest = LargestZoomOnScreen(w);
    EXPECT_EQ(largest, LargestZoomFitting(QSize(9600, 5640), screen.size()));
    if (screen.size() == QSize(1920, 1080)) { EXPECT_EQ(largest, 250); }
    for (int i = 0; i < 8; ++i) QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(CurrentZoom(), largest);
    EXPECT_LE(w.height(), screen.height());
    EXPECT_LE(w.width(), screen.width());
    QMenu* menu = w.Actions().ZoomMenu();
    emit menu->aboutToShow();
    for (int percent : ZoomSteps()) {
        QAction* step = menu->findChild<QAction*>(QStringLiteral("actZoom%1").arg(percent));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->isEnabled(), percent <= largest) << percent;
        EXPECT_EQ(step->isChecked(), percent == largest) << percent;
    }
    w.ShowZoom(300); // as a disabled entry would
    EXPECT_EQ(CurrentZoom(), largest);
    w.ResetZoom();
    EXPECT_EQ(CurrentZoom(), 100);
    // A zoom set beyond the screen (remembered from a larger one) can still be stepped down.
    SetZoom(300, false);
    w.ZoomOut();
    EXPECT_EQ(CurrentZoom(), 250);
}

// A step of 表示倍率 sets its zoom, but not while a drawing runs or a modal window is up.
TEST_F(Zoomed, AStepOfTheMenuSetsItsZoom)
{
    frmMain w;
    w.Start();
    ShowActive(w);
    const int largest = LargestZoomOnScreen(w);
    SetZoom(largest, false);
    QMenu* menu = w.Actions().ZoomMenu();
    menu->findChild<QAction*>(QStringLiteral("actZoom100"))->trigger();
    EXPECT_EQ(CurrentZoom(), 100);
    {
        DrawingInProgress busy;
        menu->findChild<QAction*>(QStringLiteral("actZoom%1").arg(largest))->trigger();
    }
    EXPECT_EQ(CurrentZoom(), 100);
    QDialog box;
    box.setModal(true);
    box.show();
    menu->findChild<QAction*>(QStringLiteral("actZoom%1").arg(largest))->trigger();
    box.hide();
    EXPECT_EQ(CurrentZoom(), 100);
    menu->findChild<QAction*>(QStringLiteral("actZoom%1").arg(largest))->trigger();
    EXPECT_EQ(CurrentZoom(), largest);
}

TEST_F(Zoomed, FullScreenTakesTheLargestFittingStepAndComesBack)
{
    frmMain w;
    w.Start();
    SetZoom(125, false);
    w.ToggleFullScreen();
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_EQ(CurrentZoom(), LargestZoomFitting(QSize(9600, 5640), w.screen()->geometry().size()));
    EXPECT_TRUE(w.Actions().Find("actLeaveFullScreen")->isEnabled());
    // The content stands centred.
    const QPoint list = Child<QWidget>(w, "lstZukei")->pos();
    EXPECT_EQ(list.x() - Twips(120), (w.screen()->geometry().width() - Twips(9600)) / 2);
    // A control inside a frame moves with its frame, not once more.
    EXPECT_EQ(Child<QWidget>(w, "opt2D")->geometry(), TwipsRect(QRect(120, 360, 975, 270)));
    w.ToggleFullScreen();
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(CurrentZoom(), 125);
    EXPECT_EQ(w.size(), QSize(800, 470));
    EXPECT_EQ(Child<QWidget>(w, "lstZukei")->pos(), QPoint(10, 20));
    EXPECT_FALSE(w.Actions().Find("actLeaveFullScreen")->isEnabled());
}

} // namespace

namespace {

// In full screen a dialog opens where it opens over the window at the same zoom, moved as the
// centred content is; back from full screen it opens at its place again.
TEST_F(Zoomed, InFullScreenDialogsOpenOverTheCentredContent)
{
    frmMain w;
    w.Start();
    ShowActive(w);
    const int zoom = LargestZoomFitting(QSize(9600, 5640), w.screen()->geometry().size());
    SetZoom(zoom, false);
    const struct {
        const char* name;
        void (frmMain::*open)();
    } dialogs[] = {
        {"frmIdou", &frmMain::cmdIdou_Click},      {"frmRotate", &frmMain::cmdRotate_Click},
        {"frmTaisho", &frmMain::cmdTaisho_Click},  {"frmScale", &frmMain::cmdScale_Click},
        {"frmSettei", &frmMain::cmdFukugou_Click}, {"frmEdit", &frmMain::cmdChouten_Click},
        {"frmHelp", &frmMain::cmdHelp_Click},
    };
    auto placeOf = [&w](void (frmMain::*open)()) {
        QRect at;
        SetModalDriver([&at](QDialog& d) { at = QRect(d.pos(), d.size()); });
        (w.*open)();
        return at;
    };
    std::vector<QRect> normal;
    for (const auto& dialog : dialogs) normal.push_back(placeOf(dialog.open));
    const QPoint listBefore = Child<QWidget>(w, "lstZukei")->pos();
    w.ToggleFullScreen();
    ASSERT_EQ(CurrentZoom(), zoom);
    const QPoint content = Child<QWidget>(w, "lstZukei")->pos() - listBefore;
    EXPECT_NE(content, QPoint());
    const QRect screen = w.screen()->availableGeometry();
    int compared = 0;
    for (size_t i = 0; i < std::size(dialogs); ++i) {
        const QRect expected = normal[i].translated(content);
        if (!screen.contains(expected)) continue; // kept on the screen instead
        EXPECT_EQ(placeOf(dialogs[i].open), expected) << dialogs[i].name;
        ++compared;
    }
    EXPECT_GE(compared, 4);
    w.ToggleFullScreen();
    for (size_t i = 0; i < std::size(dialogs); ++i)
        EXPECT_EQ(placeOf(dialogs[i].open), normal[i]) << dialogs[i].name;
}

TEST_F(Zoomed, AWindowBuiltAtAZoomHasItsFontsAndPicturesAtThatZoom)
{
    StartZoom(200);
    frmMain w;
    EXPECT_EQ(Child<QRadioButton>(w, "opt2D")->font().pixelSize(), 20);
    EXPECT_EQ(Child<QLabel>(w, "imgIdou")->pixmap().deviceIndependentSize().toSize(),
              QSize(64, 64));
    EXPECT_EQ(w.size(), QSize(1280, 752));
}

TEST_F(Zoomed, AZoomedDialogIsKeptOnTheScreen)
{
    frmMain w;
    w.Start();
    SetZoom(300, false);
    const struct {
        const char* name;
        void (frmMain::*open)();
    } dialogs[] = {
        {"frmIdou", &frmMain::cmdIdou_Click},      {"frmRotate", &frmMain::cmdRotate_Click},
        {"frmTaisho", &frmMain::cmdTaisho_Click},  {"frmScale", &frmMain::cmdScale_Click},
        {"frmSettei", &frmMain::cmdFukugou_Click}, {"frmEdit", &frmMain::cmdChouten_Click},
        {"frmLoad", &frmMain::cmdLoad_Click},      {"frmSave", &frmMain::cmdSave_Click},
        {"frmHelp", &frmMain::cmdHelp_Click},
    };
    for (const auto& dialog : dialogs) {
        QRect at, free;
        SetModalDriver([&](QDialog& d) {
            // Where it was put and its own size: its frame is not known before it first shows.
            at = QRect(d.pos(), d.size());
            free = d.screen()->availableGeometry();
        });
        (w.*dialog.open)();
        // Within the screen where it fits; from its top or left edge where it is larger.
        if (at.width() <= free.width()) {
            EXPECT_GE(at.left(), free.left()) << dialog.name;
            EXPECT_LE(at.right(), free.right()) << dialog.name;
        } else {
            EXPECT_EQ(at.left(), free.left()) << dialog.name;
        }
        if (at.height() <= free.height()) {
            EXPECT_GE(at.top(), free.top()) << dialog.name;
            EXPECT_LE(at.bottom(), free.bottom()) << dialog.name;
        } else {
            EXPECT_EQ(at.top(), free.top()) << dialog.name;
        }
    }
}

} // namespace

namespace {

// A zoomed window that would reach past the screen stands at its edge; at 100 % it stays where
// it was designed.
TEST_F(Zoomed, AWindowThatWouldLeaveTheScreenStandsAtItsEdge)
{
    QWidget window;
    SetTwipsWindow(&window, QSize(1500, 1500), QPoint(15 * 100000, 15 * 100000));
    const QRect free = window.screen()->availableGeometry();
    SetZoom(200, false);
    EXPECT_EQ(window.size(), QSize(200, 200));
    EXPECT_EQ(window.geometry().right(), free.right());
    EXPECT_EQ(window.geometry().bottom(), free.bottom());
    SetZoom(100, false);
    EXPECT_EQ(window.pos(), QPoint(100000, 100000));
}

} // namespace

namespace {

// The keys as a pupil presses them: Ctrl+= as well as Ctrl++ zooms in, Ctrl+- out, Ctrl+0 back to
// 100 %; F11 and Esc go to full screen and back.
TEST_F(Zoomed, TheZoomKeysAsAPupilPressesThem)
{
    frmMain w;
    w.Start();
    ShowActive(w);
    const struct {
        QKeyCombination key;
        int zoom;
    } keys[] = {
        // One step at a time: a step the screen has no room for is not offered.
        {Qt::CTRL | Qt::Key_Equal, 125},
        {Qt::CTRL | Qt::Key_Minus, 100},
        {Qt::CTRL | Qt::Key_Plus, 125},
        {Qt::CTRL | Qt::Key_0, 100},
    };
    for (const auto& k : keys) {
        QTest::keyClick(&w, k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(CurrentZoom(), k.zoom) << QKeySequence(k.key).toString().toStdString();
    }
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_TRUE(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(CurrentZoom(), 100);
}

} // namespace
