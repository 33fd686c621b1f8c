/*
 * Drives the main window through its buttons, icons, list and handlers, and checks the result in
 * three places: the shared figure and option globals, the pixels of the drawing area, and the text
 * of the formula panel. Most tests build a TestEnv, then the window, then call Start, which loads
 * the list and draws the first figure. Message boxes are answered by a script and modal dialogs by
 * a driver, and both must be installed before the call that opens them, since that call returns
 * after the box has closed. The last test checks the application's translations and font
 * substitutions.
 */
#include "ui/main/frmMain.h"

#include "display/formula_panel.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_index.h"
#include "number/number_text.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"
#include "widgets/clickable_image.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Looked for at pixel (100, 160), where the plane frame of the 2D view runs.
const QRgb kRed = qRgb(255, 0, 0);

// One row of the layout table: the object name by which the control is found, then its rectangle,
// with left and top counted from the control's parent.
struct Geometry {
    const char* name;
    int left, top, width, height;
};

// The window's controls in twips; the option buttons relative to their frames.
const Geometry kControls[] = {
    {"lblZukei", 120, 0, 2055, 255},      {"lstZukei", 120, 240, 2295, 2190},
    {"hsbTangen", 120, 2400, 2295, 270},  {"Frame1", 120, 2760, 2295, 735},
    {"opt2D", 120, 360, 975, 270},        {"opt3D", 1200, 360, 975, 270},
    {"Frame2", 2520, 240, 2055, 735},     {"optNameOn", 120, 360, 1095, 270},
    {"optNameOff", 1200, 360, 735, 270},  {"frmClear", 2520, 960, 2055, 735},
    {"optClear", 120, 360, 735, 270},     {"optNotClear", 1200, 360, 735, 270},
    {"Frame3", 2520, 1800, 2055, 735},    {"optMaruOn", 120, 360, 1095, 270},
    {"optMaruoff", 1200, 360, 735, 270},  {"cmdIdou", 3360, 2640, 1215, 495},
    {"cmdRotate", 3360, 3240, 1215, 495}, {"cmdTaisho", 3360, 3840, 1215, 495},
    {"cmdScale", 3360, 4440, 1215, 510},  {"cmdFukugou", 3360, 5040, 1215, 495},
    {"cmdSenClear", 480, 3720, 855, 375}, {"cmdReset", 480, 4200, 855, 375},
    {"cmdHelp", 480, 4680, 855, 375},     {"cmdEnd", 480, 5160, 855, 375},
    {"cmdDispAll", 1920, 3720, 855, 375}, {"cmdChouten", 1920, 4200, 855, 375},
    {"cmdLoad", 1920, 4680, 855, 390},    {"cmdSave", 1920, 5160, 855, 375},
    {"pctShiki", 4680, 0, 4860, 1095},    {"pctCood", 4680, 1080, 4845, 4485},
    {"imgIdou", 2880, 2640, 480, 480},    {"imgRotate", 2880, 3240, 480, 480},
    {"Image2", 2880, 3840, 480, 480},     {"imgScale", 2880, 4440, 480, 480},
    {"imgTaisho", 2880, 5040, 480, 480},  {"imgSenClear", 120, 3720, 375, 375},
    {"imgAllClear", 120, 4200, 375, 375}, {"imgHelp", 120, 4680, 375, 375},
    {"imgEnd", 120, 5160, 375, 375},      {"imgDispAll", 1560, 3720, 375, 375},
    {"imgZahyo", 1560, 4200, 375, 375},   {"Image1", 1560, 4680, 375, 375},
    {"Image3", 1560, 5160, 375, 375},
};

TEST(frmMain, ControlsStandWhereTheLayoutPutsThem)
{
    TestEnv env;
    frmMain w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tessaro  Version 1.00　　Orvanda"));
    EXPECT_EQ(w.size(), QSize(640, 376));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(w.windowIcon().isNull());
    for (const Geometry& g : kControls) {
        QWidget* c = Child<QWidget>(w, g.name);
        // Ends the test at a name that is not found; the next check would dereference the null
        // pointer.
        ASSERT_NE(c, nullptr);
        // Fifteen twips make one pixel: cmdIdou at (3360, 2640), 1215 by 495, must stand at (224,
        // 176), 81 by 33. The table's values are multiples of 15, so the division loses nothing.
        EXPECT_EQ(c->geometry(), QRect(g.left / 15, g.top / 15, g.width / 15, g.height / 15))
            << g.name;
    }
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"cmdIdou", "平行移動"},  {"cmdRotate", "回転移動"},  {"cmdTaisho", "対称移動"},
        {"cmdScale", "拡大縮小"}, {"cmdFukugou", "連続変形"}, {"cmdSenClear", "消去"},
        {"cmdReset", "ﾘｾｯﾄ"},     {"cmdHelp", "使い方"},      {"cmdEnd", "終 了"},
        {"cmdDispAll", "表示"},   {"cmdChouten", "編集"},     {"cmdLoad", "LOAD"},
        {"cmdSave", "SAVE"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(Child<QPushButton>(w, c.name)->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(Child<QLabel>(w, "lblZukei")->text(), QStringLiteral("図形ファイル"));
    EXPECT_EQ(Child<QLabel>(w, "lblZukei")->palette().color(QPalette::Window),
              QColor(192, 255, 192));
    EXPECT_EQ(Child<QGroupBox>(w, "Frame1")->title(), QStringLiteral("表示モード"));
    EXPECT_EQ(Child<QRadioButton>(w, "opt2D")->text(), QStringLiteral("２次元表示"));
    for (const char* img : {"imgIdou", "imgSenClear"})
        EXPECT_FALSE(Child<QLabel>(w, img)->pixmap().isNull()) << img;
    // The pictures beside the transformation buttons show at their own size; the small ones
    // beside the other buttons are fitted to their box.
    for (const char* img : {"imgIdou", "imgRotate", "Image2", "imgScale", "imgTaisho"})
        EXPECT_FALSE(Child<QLabel>(w, img)->hasScaledContents()) << img;
    for (const char* img : {"imgSenClear", "imgAllClear", "imgHelp", "imgEnd", "imgDispAll",
                            "imgZahyo", "Image1", "Image3"})
        EXPECT_TRUE(Child<QLabel>(w, img)->hasScaledContents()) << img;
}

// Paints a widget into an image of its own size. A new QImage holds undefined pixels, so it is
// filled first; otherwise spots the widget leaves unpainted could make two equal drawings compare
// unequal.
QImage Rendered(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w.render(&img);
    return img;
}

TEST(frmMain, TheNarrowDisplayOptionsLookAsTheStyleSheetWithTheirGapDrewThem)
{
    TestEnv env(true);
    frmMain w;
    const struct {
        const char *name, *other;
    } options[] = {{"opt2D", "opt3D"}, {"opt3D", "opt2D"}};
    for (const auto [name, other] : options) {
        auto* option = Child<QRadioButton>(w, name);
        // The reference button gets the same parent, text and rectangle as the real one, so that
        // the font size and the style sheet set below are what it is compared for. It lives for
        // one pass of the loop and leaves its parent when destroyed.
        QRadioButton sheet(option->text(), option->parentWidget());
        // Radio buttons under one parent exclude each other by default, so without this, checking
        // the reference would uncheck the option it is compared with.
        sheet.setAutoExclusive(false);
        sheet.setGeometry(option->geometry());
        QFont f = sheet.font();
        f.setPixelSize(10);
        sheet.setFont(f);
        sheet.setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
        // An exclusive radio button cannot be unchecked by itself, so the unchecked state is
        // reached by checking its partner.
        for (bool checked : {true, false}) {
            (checked ? option : Child<QRadioButton>(w, other))->setChecked(true);
            sheet.setChecked(checked);
            EXPECT_EQ(Rendered(*option), Rendered(sheet)) << name << checked;
        }
    }
}

TEST(frmMain, StartsWithTheFirstLibraryFigureDrawn)
{
    // With true the environment holds the library of nine figures; the tests that pass nothing
    // start with an empty list.
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    EXPECT_TRUE(boxes.Boxes().empty());
    auto* list = Child<QListWidget>(w, "lstZukei");
    EXPECT_EQ(list->count(), 9);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(gWire, QStringLiteral("A-B-C-D-E-F"));
    EXPECT_EQ(gDim, 2);
    EXPECT_TRUE(Child<QRadioButton>(w, "opt2D")->isChecked());
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("旗"));
    const QImage& cood = Child<PictureArea>(w, "pctCood")->image();
    EXPECT_TRUE(IsColour(cood, 100, 160, kRed)); // the plane frame
    // The plane view has its origin at (160, 160) and 16 pixels to a unit, as the disc test below
    // computes. The pole stands at x = 0, so a point 30 pixels above the origin lies on it.
    EXPECT_TRUE(IsColour(cood, 160, 130, qRgb(0, 0, 0))); // the pole
    EXPECT_EQ(w.pos(), QPoint(0, 0));
}

TEST(frmMain, EachClickOnTheListReadsItsFigureOnceAndCtrlClickKeepsTheChoice)
{
    TestEnv env(true);
    frmMain w;
    {
        ScriptedMessageBoxes quiet;
        w.Start();
    }
    auto* list = Child<QListWidget>(w, "lstZukei");
    // With its file gone, a reading can be counted from outside: one reading, one message. The
    // removal is asserted because the counts below would mean nothing if the file were still
    // there.
    ASSERT_TRUE(QFile::remove(env.PathOf(Q(gZukeiFile[1]) + ".dat")));
    ScriptedMessageBoxes boxes;
    // Sends a real mouse press and release to the viewport, which is where an item view receives
    // them. Calling setCurrentRow would not do here, since it signals nothing when the row is
    // already current.
    auto clickRow = [list](int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(1); // each reading of the missing file shows one message
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    clickRow(1);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    // Ctrl+click on a selected item would normally deselect it; here it has to read the figure
    // again and leave the item selected.
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});

    boxes.Clear();
    clickRow(0);
    gChouten[0].x += 5; // the learner moves the flag, then returns to the library figure
    clickRow(0);
    // gChoutenSave keeps the vertices as they were read, so equality shows that the shift by 5 is
    // gone, although the click hit the row that was already current.
    EXPECT_EQ(gChouten[0].x, gChoutenSave[0].x);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("旗"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A file of more than 45 vertices: the window shows the mode that fits the figure before it tells
// of the vertices left out, and draws after that.
TEST(frmMain, AFigureReadShowsItsModeBeforeTellingOfVerticesLeftOut)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    auto* opt2D = Child<QRadioButton>(w, "opt2D");
    auto* opt3D = Child<QRadioButton>(w, "opt3D");
    // Starts from the space mode, so that the plane mode seen later can only come from reading the
    // file.
    opt3D->click();
    ASSERT_EQ(gDim, 3);
    QString text = QStringLiteral("A-B\n");
    // Fifty vertices whose x runs through 0 to 8 again and again, with y = 1 and z = 0. They all
    // lie in the plane, which calls for the 2D mode, and five of them exceed the 45 that are kept.
    for (int i = 0; i < 50; ++i) text += QStringLiteral("L\n %1, 1, 0\n").arg(i % 9);
    env.WriteSjis("many.usd", text);
    bool flatWhenTold = false;
    QString panelWhenTold;
    // Records the mode and the panel at the moment the message appears, because after
    // OpenFigureFile returns the order of the steps can no longer be seen. The handler refers to
    // local variables, so the previous one is put back before they go out of scope.
    const MessageBoxHandler before = SetMessageBoxHandler([&](const MessageBoxRequest&) {
        flatWhenTold = opt2D->isChecked() && gDim == 2;
        panelWhenTold = FormulaPanelText();
        return MsgAnswer::OK;
    });
    w.OpenFigureFile(env.PathOf("many.usd"));
    SetMessageBoxHandler(before);
    EXPECT_TRUE(flatWhenTold);
    EXPECT_NE(panelWhenTold, env.PathOf("many.usd")) << "told before the figure was drawn";
    EXPECT_EQ(FormulaPanelText(), env.PathOf("many.usd"));
    EXPECT_EQ(gChoutenCount, 45);
}

TEST(frmMain, StartsWithoutALibrary)
{
    TestEnv env;
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    // One message in all: the absent index is reported once and nothing tries to read a figure
    // after it.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("ファイル") + env.PathOf("index.dat") +
                                         QStringLiteral("がありません")});
    EXPECT_EQ(Child<QListWidget>(w, "lstZukei")->count(), 0);
    const QImage& cood = Child<PictureArea>(w, "pctCood")->image();
    // Every pixel is white, so not even a frame is drawn when there is no figure.
    EXPECT_EQ(CountColour(cood, qRgb(255, 255, 255)), cood.width() * cood.height());
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("通過点を指定してください。"));
    EXPECT_EQ(gDim, 3);
    for (const char* o : {"opt3D", "optNameOff", "optNotClear", "optMaruOn"})
        EXPECT_TRUE(Child<QRadioButton>(w, o)->isChecked()) << o;
}

TEST(frmMain, OptionsStoreTheirStateWithoutRedrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6); // the cube, shown in space
    EXPECT_EQ(gDim, 3);
    // A QImage copy shares its pixels until one side is painted on, so this one keeps the old
    // picture whatever the window draws later.
    const QImage before = Child<PictureArea>(w, "pctCood")->image();
    Child<QRadioButton>(w, "opt2D")->click();
    EXPECT_EQ(gDim, 2);
    EXPECT_EQ(Child<PictureArea>(w, "pctCood")->image(), before);
    Child<QPushButton>(w, "cmdDispAll")->click();
    EXPECT_TRUE(IsColour(Child<PictureArea>(w, "pctCood")->image(), 100, 160, kRed));
    Child<QRadioButton>(w, "optNameOn")->click();
    EXPECT_EQ(gShowNames, kTrue);
    Child<QRadioButton>(w, "optNameOff")->click();
    EXPECT_EQ(gShowNames, kFalse);
    // setChecked emits toggled but not clicked, so these lines also require the option to be
    // stored on a change of state and not just on a user's click.
    Child<QRadioButton>(w, "optClear")->setChecked(true);
    EXPECT_EQ(gClearEach, kTrue);
    Child<QRadioButton>(w, "optNotClear")->setChecked(true);
    EXPECT_EQ(gClearEach, kFalse);
}

// 頂点の丸 decides the discs of the next drawing; without the window they are drawn.
TEST(frmMain, TheDiscOptionDecidesTheDiscsOfTheNextDrawing)
{
    TestEnv env(true);
    {
        frmMain w;
        w.Start();
        Child<QRadioButton>(w, "opt2D")->click();
        SetFigure({{2, 2}}, "A");
        // The reference is bound once and read after each of three drawings, so it has to follow
        // the live picture.
        const QImage& cood = Child<PictureArea>(w, "pctCood")->image();
        // The vertex (2, 2) lands at (192, 128), since y grows downwards on the screen. The checks
        // look 2 pixels to the right of that, inside the disc and off its centre.
        const int x = 160 + 16 * 2, y = 160 - 16 * 2;
        Child<QPushButton>(w, "cmdDispAll")->click();
        EXPECT_TRUE(IsColour(cood, x + 2, y, PaletteColor(0)));
        Child<QRadioButton>(w, "optMaruoff")->click();
        EXPECT_FALSE(DiscsSelected());
        Child<QPushButton>(w, "cmdDispAll")->click();
        // The disc of the drawing before must be gone too, so 表示 has to erase the picture before
        // it draws.
        EXPECT_FALSE(IsColour(cood, x + 2, y, PaletteColor(0)));
        Child<QRadioButton>(w, "optMaruOn")->click();
        Child<QPushButton>(w, "cmdDispAll")->click();
        EXPECT_TRUE(IsColour(cood, x + 2, y, PaletteColor(0)));
        Child<QRadioButton>(w, "optMaruoff")->click();
    }
    // The window was destroyed with its discs switched off, and the setting must not stay behind
    // for drawings made without it.
    EXPECT_TRUE(DiscsSelected());
}

TEST(frmMain, ResetAnsweredNoDrawsOverTheOldDrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // The icon applies the stored translation (1, 0, 0) at once, without a dialog, which puts the
    // pole at 160 + 16 = 176.
    w.imgIdou_Click();
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)"));
    ScriptedMessageBoxes boxes;
    // The answer covers the erasing alone: after No the vertices still return to their library
    // positions, and the restored figure is drawn on top of the moved one.
    boxes.Then(MsgAnswer::No);
    Child<QPushButton>(w, "cmdReset")->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("画面を消してもいいですか。"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(gChouten[0].x, 0);
    const QImage& cood = Child<PictureArea>(w, "pctCood")->image();
    EXPECT_TRUE(IsColour(cood, 176, 130, qRgb(0, 0, 0))); // the moved pole is still there
    EXPECT_TRUE(IsColour(cood, 160, 130, qRgb(0, 0, 0))); // and the restored one
}

TEST(frmMain, EraseAsksAndQuitAsks)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ScriptedMessageBoxes boxes;
    // The answers are used up in order: Yes goes to the erasing, No to the quitting.
    boxes.Then(MsgAnswer::Yes).Then(MsgAnswer::No);
    Child<ClickableImage>(w, "imgSenClear")->Click();
    EXPECT_FALSE(IsColour(Child<PictureArea>(w, "pctCood")->image(), 160, 130, qRgb(0, 0, 0)));
    Child<QPushButton>(w, "cmdEnd")->click();
    // Asserted, because the lines below index the second box.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("終了してもいいですか"));
    EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[1].icon, MsgIcon::Question);
}

TEST(frmMain, AFailedReadLeavesThePictureAndThePanelAsTheyWere)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.imgIdou_Click(); // the flag twice on the picture, the report on the panel
    // Two kinds of broken data: here the coordinates are not numbers, and in the next file the
    // third coordinate is missing.
    env.WriteFile("bad.usd", "A-B\r\nA\r\nx, y, z\r\n");
    env.WriteFile("letterf.dat", "A-B\r\nA\r\n 1, 2\r\n"); // the list's second figure
    // The pictures are kept whole for comparison. The flag drawn twice and the translation report
    // would both be lost in a redraw, so even a redraw of the same figure would be noticed.
    const QImage cood = Child<PictureArea>(w, "pctCood")->image();
    const QImage shiki = Child<PictureArea>(w, "pctShiki")->image();
    const auto figure = gChouten;
    auto expectUnchanged = [&] {
        EXPECT_EQ(Child<PictureArea>(w, "pctCood")->image(), cood);
        EXPECT_EQ(Child<PictureArea>(w, "pctShiki")->image(), shiki);
        EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)"));
        for (int i = 0; i < gChoutenCount; ++i)
            EXPECT_EQ(FormatXYZ(gChouten[i].x, gChouten[i].y, gChouten[i].z),
                      FormatXYZ(figure[i].x, figure[i].y, figure[i].z))
                << i;
    };
    {
        SCOPED_TRACE("LOAD");
        ScriptedMessageBoxes boxes;
        // Fills in the load dialog while cmdLoad_Click is running it. A bare name is enough: the
        // message names the file in the environment's folder.
        SetModalDriver([](QDialog& d) {
            SetText(d, "txtFileName", "bad.usd");
            Click(d, "cmdOK");
        });
        w.cmdLoad_Click();
        // Removed again so that this driver cannot act on a dialog opened later in the test.
        SetModalDriver(nullptr);
        EXPECT_EQ(boxes.Texts(),
                  QStringList{env.PathOf("bad.usd") + QStringLiteral("のデータ構造が異常です。")});
        expectUnchanged();
    }
    {
        SCOPED_TRACE("list entry");
        ScriptedMessageBoxes boxes;
        Child<QListWidget>(w, "lstZukei")->setCurrentRow(1);
        EXPECT_EQ(boxes.Texts(), QStringList{env.PathOf("letterf.dat") +
                                             QStringLiteral("のデータ構造が異常です。")});
        expectUnchanged();
    }
}

// Runs the quit button inside a running event loop, as a user's click does; true when the
// program was asked to end, with every window closed.
bool QuitEndsTheProgram(frmMain& w, MsgAnswer answer)
{
    ScriptedMessageBoxes boxes;
    boxes.Then(answer);
    bool clicked = false;
    // Still running after the click: leave the loop with a code the quit never uses. The timer
    // dies with this function, so nothing of it reaches a later test.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    // Fires once exec has started the loop. The click must happen inside it, as an exit requested
    // earlier would have no effect on a loop not yet running.
    QTimer::singleShot(0, &w, [&] {
        Child<QPushButton>(w, "cmdEnd")->click();
        clicked = true;
        // Started after the click has returned. If the program was told to quit, exec ends with 0
        // before this timer fires; otherwise the timer ends it with 7.
        stillRunning.start(0);
    });
    const int code = QCoreApplication::exec();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("終了してもいいですか")});
    return code == 0 && !w.isVisible();
}

TEST(frmMain, QuitAnsweredNoKeepsTheProgramAndYesEndsIt)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // No is tried first because the window must survive it to be asked again.
    EXPECT_FALSE(QuitEndsTheProgram(w, MsgAnswer::No));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QuitEndsTheProgram(w, MsgAnswer::Yes));
    EXPECT_FALSE(w.isVisible());
}

TEST(frmMain, TheScrollBarWidensTheList)
{
    TestEnv env;
    frmMain w;
    auto* bar = Child<QScrollBar>(w, "hsbTangen");
    // The bar's values are list widths in twips, from 2055 to 2815.
    EXPECT_EQ(bar->minimum(), 2055);
    EXPECT_EQ(bar->maximum(), 2815);
    EXPECT_EQ(bar->singleStep(), 200);
    EXPECT_EQ(bar->pageStep(), 500);
    bar->setValue(2815);
    // 2815 / 15 is cut down to 187 pixels. Position and height stay as the layout gave them: 2190
    // / 15 = 146.
    EXPECT_EQ(Child<QListWidget>(w, "lstZukei")->geometry(), QRect(8, 16, 2815 / 15, 146));
}

TEST(frmMain, IconShortcutsAtStartUp)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    // With the values in force at start-up these two icons leave both the figure and the panel as
    // they were, so the panel still shows the figure's title; the translation then moves the
    // vertex and reports itself.
    Child<ClickableImage>(w, "imgRotate")->Click();
    Child<ClickableImage>(w, "imgScale")->Click();
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("旗"));
    EXPECT_EQ(gChouten[1].y, 6);
    Child<ClickableImage>(w, "imgIdou")->Click();
    EXPECT_EQ(gChouten[1].x, 1);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1, 0, 0)"));
}

TEST(frmMain, AClosedDialogGivesTheKeyboardBackToTheMainWindow)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    SetModalDriver([](QDialog& d) { Click(d, "cmdCancel"); });
    w.cmdIdou_Click();
    // Activation changes arrive as events, so they are processed before the active window is asked
    // for.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &w);
}

TEST(frmMain, EnterPressesTheFocusedButton)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ShowActive(w);
    // Qt lets Return and the keypad's Enter press a push button only when it is default or
    // auto-default, which a button outside a dialog is not unless it is made so. Both keys are
    // tried, and each must open the dialog exactly once.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        int opened = 0;
        SetModalDriver([&opened](QDialog& d) {
            ++opened;
            Click(d, "cmdCancel");
        });
        auto* button = Child<QPushButton>(w, "cmdIdou");
        button->setFocus();
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(opened, 1) << key;
    }
}

TEST(frmMain, TheListHeadingRedrawsAndCommandsWaitForADrawing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.imgIdou_Click();
    {
        // While this object lives, a drawing counts as running and commands must be ignored. A
        // redraw would have erased the old pole at x = 160, and a second translation would have
        // made the vertex's x 2 instead of 1.
        DrawingInProgress busy;
        w.cmdDispAll_Click();
        w.imgIdou_Click();
    }
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_TRUE(IsColour(Child<PictureArea>(w, "pctCood")->image(), 160, 130, qRgb(0, 0, 0)));
    // The guard is gone, so the heading works: it erases and draws the moved figure alone, and the
    // pole at its first place disappears.
    w.lblZukei_Click();
    EXPECT_FALSE(IsColour(Child<PictureArea>(w, "pctCood")->image(), 160, 130, qRgb(0, 0, 0)));
}

TEST(ShippedLibrary, EveryFigureReadsCleanlyAndFitsTheView)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    auto* list = Child<QListWidget>(w, "lstZukei");
    for (int row = 0; row < list->count(); ++row) {
        // Choosing a row reads and draws its figure. Row 0 is already current from Start, so its
        // checks look at the drawing made there.
        list->setCurrentRow(row);
        EXPECT_EQ(FormulaPanelText(), list->item(row)->text());
        EXPECT_GT(gChoutenCount, 0) << row;
        // Wires may use the capital letters, @ and the hyphen that joins the names.
        for (QChar c : gWire) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == '@' || c == '-') << row;
        for (int i = 0; i < gChoutenCount; ++i) {
            float X = 0, Y = 0;
            ProjectToScreen(gChouten[i], X, Y);
            // Asks for a margin of 4 pixels at the left and top, and for no vertex beyond 316
            // across or 292 down, inside the 323 by 299 pixel drawing area. The projection is
            // taken after the figure has set its own display mode.
            EXPECT_TRUE(X >= 4 && X <= 316 && Y >= 4 && Y <= 292) << row << " vertex " << i;
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace

namespace {

// Builds no window or environment, so the translations and font substitutions must already be
// installed when the tests run. The source text has to match Qt's own key exactly, including the
// ampersand.
TEST(Application, StandardButtonsSpeakJapanese)
{
    EXPECT_TRUE(
        QCoreApplication::translate("QPlatformTheme", "&Yes").contains(QStringLiteral("はい")))
        << QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString();
    EXPECT_TRUE(QCoreApplication::translate("QPlatformTheme", "Cancel")
                    .contains(QStringLiteral("キャンセル")));
    // substitute returns the name it was given when no replacement is registered, so a missing
    // entry fails here.
    EXPECT_EQ(QFont::substitute(QStringLiteral("ＭＳ 明朝")).toLower(),
              QStringLiteral("ipamincho"));
    EXPECT_EQ(QFont::substitute(QStringLiteral("ＭＳ ゴシック")).toLower(),
              QStringLiteral("ipagothic"));
}

} // namespace
