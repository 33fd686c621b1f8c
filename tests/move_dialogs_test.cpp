/*
 * Drives the five move dialogs through a real main window and checks what they show, accept,
 * refuse and draw. A test hands a driver to Open, which triggers the menu action; the driver fills
 * boxes, sends keys or clicks, and closes the dialog before Open returns. Results are then read
 * from shared state: the vertices in gChouten, the stored values in lessonMoves, the undo history,
 * the formula panel and the pixels of the coordinate picture. Tables supply the cases common to
 * the dialogs and the refused inputs. The last fixture repeats the work with the preview switched
 * on.
 */
#include "display/formula_panel.h"
#include "geometry/curriculum.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "scene/move_marker.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/move_dialog.h"
#include "ui/main/frmMain.h"
#include "ui/main/lessons.h"
#include "ui/main/main_actions.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A main window on a library-less start with one triangle shown, in 2D.
class MoveDialogTest : public ::testing::Test {
protected:
    // Order matters: the window is started first, then put into 2D, then given its figure. Vertex
    // 0 at (3, 1) is the point that most expected values below are worked out from.
    void SetUp() override
    {
        {
            // Lives just for this block, so it covers the start and a test can install its own
            // scripted boxes afterwards.
            ScriptedMessageBoxes quiet; // the missing library
            w.Start();
        }
        Child<QRadioButton>(w, "opt2D")->click();
        SetFigure({{3, 1}, {4, 2}, {3, 3}}, "A-B-C-A");
    }
    // Opens the dialog of the menu entry with driver working it.
    void Open(const char* action, std::function<void(QDialog&)> driver)
    {
        // The driver must be in place before the trigger, because the dialog runs inside
        // trigger(). The driver also has to close the dialog itself, by a button, a key or hide().
        // Locals it captures by reference are therefore filled by the time Open returns.
        SetModalDriver(std::move(driver));
        w.Actions().Find(action)->trigger();
    }
    // A left click on the coordinate area at the pixel of its picture.
    void ClickArea(int x, int y)
    {
        // The 1 skips the border around the picture at zoom 1, so x and y are picture pixels. The
        // origin is at (160, 160) with 16 pixels to a unit and y upwards: the point (2, 1) is 160
        // + 32 = 192, 160 - 16 = 144.
        QTest::mouseClick(Child<PictureArea>(w, "pctCood"), Qt::LeftButton, {},
                          QPoint(1 + x, 1 + y));
    }
    // Returns a reference to the area's own image, so a test that compares before and after has to
    // take a copy() first.
    const QImage& Picture() { return Child<PictureArea>(w, "pctCood")->image(); }

    // Declared before the window, so it is constructed first and destroyed last.
    TestEnv env;
    frmMain w;
};

// Collects the texts in child order, which the expected lists rely on. Hidden boxes are included,
// so a 2D dialog still reports its z and axis values.
QStringList BoxTexts(QDialog& d)
{
    QStringList texts;
    for (QLineEdit* box : d.findChildren<QLineEdit*>()) texts << box->text();
    return texts;
}

// focusWidget() gives the dialog's own focus child even when its window is not active, unlike
// hasFocus().
QWidget* Focused(QDialog& d) { return d.focusWidget(); }

// One dialog as the table tests expect it. The lists boxes, captions and startTexts run in
// parallel: entry i of each belongs to the same box.
struct DialogRow {
    const char* name;
    const char* action;
    const char* dialog;
    const char* title;
    const char* menuText;
    const char* key;
    // This is also the order in which Enter walks the boxes, and the first one has the focus on
    // opening.
    std::vector<const char*> boxes; // object names, in order
    std::vector<const char*> captions; // accessible names, in order
    QStringList startTexts; // the start values with the number-to-text rule
    // A subset of boxes, matched by name.
    std::vector<const char*> spaceOnly; // the boxes hidden in 2D
};

// Found by the test library through the row's namespace, so a failure prints the row's name
// instead of its raw bytes.
void PrintTo(const DialogRow& row, std::ostream* os) { *os << row.name; }

// A new dialog gets its common checks by adding a row here. The line reflection has no z boxes, so
// its spaceOnly list is empty and it shows the same boxes in 2D and 3D.
const DialogRow kDialogs[] = {
    {"vector",
     "actMoveByVector",
     "VectorDialog",
     "ベクトルで平行移動",
     "ベクトルで平行移動…",
     "Ctrl+Shift+T",
     {"txtVectorX", "txtVectorY", "txtVectorZ", "txtCount"},
     {"x 方向", "y 方向", "z 方向", "回数"},
     {"1", "0", "0", "1"},
     {"txtVectorZ"}},
    {"centre_rotation",
     "actTurnAboutCentre",
     "CentreRotationDialog",
     "点を中心に回転",
     "点を中心に回転…",
     "Ctrl+Shift+R",
     {"txtCentreX", "txtCentreY", "txtCentreZ", "txtAxisX", "txtAxisY", "txtAxisZ", "txtAngle",
      "txtCount"},
     {"中心 x", "中心 y", "中心 z", "軸 x", "軸 y", "軸 z", "角度（度）", "回数"},
     {"0", "0", "0", "0", "0", "1", "90", "1"},
     {"txtCentreZ", "txtAxisX", "txtAxisY", "txtAxisZ"}},
    {"line_reflection",
     "actReflectInLine",
     "LineReflectionDialog",
     "直線について対称",
     "直線について対称…",
     "Ctrl+Shift+M",
     {"txtPoint1X", "txtPoint1Y", "txtPoint2X", "txtPoint2Y"},
     {"点1 x", "点1 y", "点2 x", "点2 y"},
     {"0", "0", "1", "1"},
     {}},
    {"point_reflection",
     "actReflectInPoint",
     "PointReflectionDialog",
     "点について対称",
     "点について対称…",
     "Ctrl+Shift+P",
     {"txtCentreX", "txtCentreY", "txtCentreZ"},
     {"中心 x", "中心 y", "中心 z"},
     {"0", "0", "0"},
     {"txtCentreZ"}},
    {"dilation",
     "actScaleFromCentre",
     "DilationDialog",
     "点を中心に拡大縮小",
     "点を中心に拡大縮小…",
     "Ctrl+Shift+D",
     {"txtCentreX", "txtCentreY", "txtCentreZ", "txtFactor", "txtCount"},
     {"中心 x", "中心 y", "中心 z", "倍率", "回数"},
     {"0", "0", "0", "2", "1"},
     {"txtCentreZ"}},
};

// Compares the characters, not the pointers: two equal string literals need not share an address.
bool SpaceOnly(const DialogRow& r, const char* box)
{
    for (const char* b : r.spaceOnly)
        if (std::string_view(b) == box) return true;
    return false;
}

// Joins the window fixture with a table row, so every row runs against a freshly started window.
class EachMoveDialog : public MoveDialogTest, public ::testing::WithParamInterface<DialogRow> {};

TEST_P(EachMoveDialog, IsAnEntryOfTheSubmenuWithItsKeyAndTooltip)
{
    const DialogRow& r = GetParam();
    QMenu* menu = w.Actions().MoveMenu();
    EXPECT_EQ(menu->title(), QStringLiteral("点や直線を決めて移動"));
    QAction* a = w.Actions().Find(r.action);
    // Stops the test here when the action is missing, since the lines below dereference it.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(menu->actions().contains(a));
    EXPECT_EQ(a->text(), QString::fromUtf8(r.menuText));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.key)));
    // Just a minimum length and one verb ending are required of the tooltip, so its wording can
    // change without touching the table.
    EXPECT_GT(a->toolTip().size(), 10);
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("します")));
    // The submenu is the context menu's first entry.
    EXPECT_EQ(w.Actions().ContextMenu()->actions().value(0)->menu(), menu);
}

TEST_P(EachMoveDialog, HasItsTitleBoxesAndStartValues)
{
    const DialogRow& r = GetParam();
    // The fixture starts in 2D, where the z and axis boxes are hidden, so the full set needs 3D
    // first.
    Child<QRadioButton>(w, "opt3D")->click();
    QStringList opened;
    // Radio buttons must be hidden here because the direction of a turn is offered in 2D alone.
    // Dialogs without radio buttons simply need every direct child visible.
    Open(r.action, [&](QDialog& d) {
        // In 3D every box shows, and nothing else than boxes, labels and the two buttons.
        for (QWidget* c : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_EQ(c->isVisible(), !qobject_cast<QRadioButton*>(c))
                << c->objectName().toStdString();
        opened << d.objectName();
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(r.title));
        EXPECT_EQ(BoxTexts(d), r.startTexts);
        // Guards the indexed loop below. Inside the driver an ASSERT leaves the lambda, not the
        // whole test.
        ASSERT_EQ(d.findChildren<QLineEdit*>().size(), static_cast<qsizetype>(r.boxes.size()));
        for (size_t i = 0; i < r.boxes.size(); ++i) {
            auto* box = Child<QLineEdit>(d, r.boxes[i]);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->accessibleName(), QString::fromUtf8(r.captions[i]));
        }
        EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("ＯＫ"));
        EXPECT_EQ(Child<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("キャンセル"));
        EXPECT_EQ(Focused(d), Child<QLineEdit>(d, r.boxes[0]));
        Click(d, "cmdCancel");
    });
    // Proves that the driver ran exactly once and on the right dialog. Without it a dialog that
    // failed to open would skip all the checks above unnoticed.
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(r.dialog)});
    EXPECT_EQ(w.History().count(), 0);
}

TEST_P(EachMoveDialog, EnterRunsAlongTheBoxesToOKAndEscapeGoesToCancel)
{
    const DialogRow& r = GetParam();
    Child<QRadioButton>(w, "opt3D")->click();
    Open(r.action, [&](QDialog& d) {
        // hasFocus() is true only in the active window, so the pending show and activation events
        // have to be handled before the loop asks for it.
        QApplication::processEvents();
        for (size_t i = 0; i < r.boxes.size(); ++i) {
            auto* box = Child<QLineEdit>(d, r.boxes[i]);
            EXPECT_TRUE(box->hasFocus()) << r.boxes[i];
            // A box that gets the focus has its whole text selected, so typing replaces the old
            // value.
            EXPECT_EQ(box->selectedText(), box->text()) << r.boxes[i];
            // Return moves on to the next box and must not press a default button, hence the check
            // that the dialog is still open after each key.
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
        }
        EXPECT_TRUE(Child<QPushButton>(d, "cmdOK")->hasFocus());
        auto* last = Child<QLineEdit>(d, r.boxes.back());
        last->setFocus();
        // Escape closes nothing by itself: it moves the focus to the cancel button, and it takes a
        // Return there to close the dialog.
        QTest::keyClick(last, Qt::Key_Escape);
        EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(Child<QPushButton>(d, "cmdCancel"), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(w.History().count(), 0);
}

// In 2D the dialog shows neither z nor the axis: those boxes and their labels are hidden, the
// others where they were, and Enter passes over the hidden ones.
TEST_P(EachMoveDialog, In2DHidesTheBoxesOfSpaceAndEnterPassesOverThem)
{
    const DialogRow& r = GetParam();
    Open(r.action, [&](QDialog& d) {
        QApplication::processEvents();
        // Gathers the visible boxes in table order. For the vector these are x, y and the count,
        // so Return in y has to jump over z to the count.
        std::vector<QLineEdit*> shown;
        for (const char* name : r.boxes) {
            auto* box = Child<QLineEdit>(d, name);
            // The label's name comes from the box's: txtCentreZ loses its first three letters and
            // becomes lblCentreZ. The ASSERT on the label catches a pair that breaks this naming
            // rule.
            auto* label = Child<QLabel>(d, ("lbl" + std::string(name).substr(3)).c_str());
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(box->isVisible(), !SpaceOnly(r, name)) << name;
            EXPECT_EQ(label->isVisible(), !SpaceOnly(r, name)) << name;
            if (!SpaceOnly(r, name)) shown.push_back(box);
        }
        // Each Return is sent to the box that should have the focus by now, so one wrong step
        // shows up under that box's name.
        for (QLineEdit* box : shown) {
            EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
            QTest::keyClick(box, Qt::Key_Return);
        }
        EXPECT_TRUE(Child<QPushButton>(d, "cmdOK")->hasFocus());
        Click(d, "cmdCancel");
    });
    // Back in 3D the same dialog shows them all again.
    Child<QRadioButton>(w, "opt3D")->click();
    // Visibility has to be worked out at each opening, since the mode can change between two
    // openings.
    Open(r.action, [&](QDialog& d) {
        for (const char* name : r.boxes)
            EXPECT_TRUE(Child<QLineEdit>(d, name)->isVisible()) << name;
        Click(d, "cmdCancel");
    });
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EachMoveDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveDialogTest, RotationAboutTwoOneIsOneEntryWithItsReportAndMarker)
{
    // The angle keeps its start value of 90, so a count of 4 makes one full turn about (2, 1).
    Open("actTurnAboutCentre", [](QDialog& d) {
        SetText(d, "txtCentreX", QStringLiteral("２")); // full-width, as the input method types it
        SetText(d, "txtCentreY", "1");
        SetText(d, "txtCount", "4");
        Click(d, "cmdOK");
    });
    // OK stores the values it read, and the full-width digit has become the number 2.
    EXPECT_EQ(lessonMoves.turnCentreX, 2);
    EXPECT_EQ(lessonMoves.turnCount, 4);
    // Four quarter turns bring (3, 1) back to itself. The small tolerance allows for rounding over
    // the repeated steps.
    EXPECT_NEAR(gChouten[0].x, 3, 1e-5);
    EXPECT_NEAR(gChouten[0].y, 1, 1e-5);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("回転移動 中心(2, 1) 90°"));
    // The four repeats form a single undo step. The panel text names one step, while the history
    // text adds the ×4.
    EXPECT_EQ(w.History().count(), 1);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("回転移動 中心(2, 1) 90° ×4"));
    // The centre (2, 1) is the pixel (192, 144): a cross of 17 pixels with arms 3 wide and a
    // disc, in orange.
    const QImage& img = Picture();
    // The centre and the four arm ends, 8 pixels out: 184 to 200 makes 17. The last sample, one
    // pixel beside the axis and 7 up, shows that the arm is wider than a single line.
    for (auto [x, y] : {std::pair{192, 144}, std::pair{184, 144}, std::pair{200, 144},
                        std::pair{192, 136}, std::pair{192, 152}, std::pair{193, 137}})
        EXPECT_TRUE(IsColour(img, x, y, kMarkerColour)) << x << "," << y;
    // One pixel beyond each arm end, then (195, 147), which is 3 right and 3 down and so outside
    // both the arms and the disc.
    for (auto [x, y] : {std::pair{183, 144}, std::pair{201, 144}, std::pair{192, 135},
                        std::pair{192, 153}, std::pair{195, 147}})
        EXPECT_FALSE(IsColour(img, x, y, kMarkerColour)) << x << "," << y;
    // Undo has to restore the stored position, so x is compared exactly here, and the marker has
    // to go with the picture.
    w.Undo();
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(CountColour(Picture(), kMarkerColour), 0);
}

TEST_F(MoveDialogTest, TheMarkersGoWithTheFigureAndIntoTheDisplayList)
{
    Open("actReflectInLine", [](QDialog& d) { Click(d, "cmdOK"); }); // y = x, the start values
    // Reflecting in y = x swaps the coordinates: (3, 1) becomes (1, 3).
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gChouten[0].y, 3);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("対称移動 直線(0, 0)-(1, 1)"));
    EXPECT_EQ(w.History().undoText(), QStringLiteral("対称移動 直線(0, 0)-(1, 1) ×1"));
    // Dashed across the whole area: orange on the diagonal at both ends, gaps between.
    const QImage& img = Picture();
    int onDiagonal = 0;
    // Walks from the origin's pixel up and to the right, one pixel each way per step, which is the
    // line y = x on the screen. The loose bounds on the 160 samples accept different dash lengths
    // but neither a solid line nor an empty one.
    for (int t = 0; t < 160; ++t) onDiagonal += IsColour(img, 160 + t, 160 - t, kMarkerColour);
    EXPECT_GT(onDiagonal, 40);
    EXPECT_LT(onDiagonal, 150);
    // Going 136 pixels left of the origin gives x = 24 and, on this line, y = 160 + 136 = 296, the
    // last row of this rectangle.
    EXPECT_GT(CountColour(img, kMarkerColour, QRect(10, 277, 30, 20)),
              0); // the bottom edge, near x = 24
    // The other end of the line, in the top right corner.
    EXPECT_GT(CountColour(img, kMarkerColour, QRect(300, 0, 20, 20)), 0);
    // What copies, exports and the worksheet replay holds it too.
    const QImage replay = Child<PictureArea>(w, "pctCood")->List().Render(1.0);
    // The list is rendered at scale 1, so the pixel counts of both pictures can be compared
    // directly.
    EXPECT_EQ(CountColour(replay, kMarkerColour), CountColour(img, kMarkerColour));

    // 消す: the next drawn position is on a fresh frame, with its own marker only.
    Child<QRadioButton>(w, "optClear")->click();
    // The figure now starts from (1, 3), not from the fixture's position. Through (2, 0) it goes
    // to (4 - 1, 0 - 3) = (3, -3).
    Open("actReflectInPoint", [](QDialog& d) {
        SetText(d, "txtCentreX", "2");
        Click(d, "cmdOK");
    });
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("点対称移動 中心(2, 0)"));
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(gChouten[0].y, -3);
    // The corner that held the end of the dashed line is empty again, while (192, 160), the pixel
    // of the new centre (2, 0), is marked.
    EXPECT_EQ(CountColour(Picture(), kMarkerColour, QRect(300, 0, 20, 20)), 0);
    EXPECT_TRUE(IsColour(Picture(), 192, 160, kMarkerColour));
}

TEST_F(MoveDialogTest, TheVectorIsStoredAsTheTranslationTheIconRepeats)
{
    Open("actMoveByVector", [](QDialog& d) {
        SetText(d, "txtVectorX", "3");
        SetText(d, "txtVectorY", "2");
        SetText(d, "txtCount", "2");
        Click(d, "cmdOK");
    });
    // Two steps of (3, 2) from (3, 1) give (3 + 6, 1 + 4) = (9, 5).
    EXPECT_EQ(gChouten[0].x, 9);
    EXPECT_EQ(gChouten[0].y, 5);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動(3, 2)"));
    EXPECT_EQ(w.History().undoText(), QStringLiteral("平行移動(3, 2) ×2"));
    // A translation has no centre or line, so it leaves no marker.
    EXPECT_EQ(CountColour(Picture(), kMarkerColour), 0);
    // The icon uses the vector just stored and applies it once, not twice: 9 + 3 = 12.
    w.imgIdou_Click();
    EXPECT_EQ(gChouten[0].x, 12);
}

TEST_F(MoveDialogTest, ScalingFromACentreWithANegativeFactor)
{
    Open("actScaleFromCentre", [](QDialog& d) {
        SetText(d, "txtCentreX", "2");
        SetText(d, "txtCentreY", "1");
        // The leading zero may be left out on input; the history text below shows the number as
        // -0.5.
        SetText(d, "txtFactor", "-.5");
        SetText(d, "txtCount", "2.5"); // halves to the even neighbour
        Click(d, "cmdOK");
    });
    EXPECT_EQ(lessonMoves.dilationCount, 2);
    // The vertex is 1 to the right of the centre. Two steps of -0.5 turn that into -0.5 and then
    // 0.25, so x = 2.25, which a float holds exactly.
    EXPECT_EQ(gChouten[0].x, 2.25f);
    EXPECT_EQ(gChouten[0].y, 1);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("拡大縮小 中心(2, 1) 倍率 -0.5 ×2"));
}

TEST_F(MoveDialogTest, AReopenedDialogShowsTheStoredValues)
{
    // Each text is a different spelling of its number, so the second opening shows whether the
    // boxes are filled from the stored number or from the typed text.
    Open("actScaleFromCentre", [](QDialog& d) {
        SetText(d, "txtCentreX", "2.50");
        SetText(d, "txtFactor", "1e10");
        SetText(d, "txtCount", "3.5");
        Click(d, "cmdOK");
    });
    QStringList texts;
    Open("actScaleFromCentre", [&](QDialog& d) {
        // Read before the 7 is typed, as it is the values offered on opening that matter.
        texts = BoxTexts(d);
        SetText(d, "txtCentreX", "7");
        Click(d, "cmdCancel");
    });
    // 2.50 loses its trailing zero, 1e10 is written out in full, and the count 3.5 is rounded to
    // the even neighbour 4.
    EXPECT_EQ(texts, (QStringList{"2.5", "0", "0", "10000000000", "4"}));
    // The 7 was typed but cancelled, so the stored centre stays.
    EXPECT_EQ(lessonMoves.dilationCentreX, 2.5f);
}

// One input that OK must refuse. Boxes not named in texts keep their start values, and these are
// part of the case.
struct RefusalRow {
    const char* name;
    const char* action;
    std::vector<std::pair<const char*, const char*>> texts; // box, text
    const char* message;
    const char* focus = nullptr; // nullptr: the first box
    bool in3D = false;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

// Runs the refusals on the window fixture, so each row begins with untouched start values and an
// empty history.
class MoveDialogRefusals : public MoveDialogTest,
                           public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(MoveDialogRefusals, ShowTheMessageAndKeepTheDialogOpenChangingNothing)
{
    const RefusalRow& r = GetParam();
    ScriptedMessageBoxes boxes;
    if (r.in3D) Child<QRadioButton>(w, "opt3D")->click();
    // These copies are taken before the dialog opens, because the originals are global and a
    // wrongly accepted input would overwrite them.
    const Zahyo before = gChouten[0];
    const float lineX2 = lessonMoves.lineX2, turnAngle = lessonMoves.turnAngle,
                factor = lessonMoves.dilationFactor, idouX = gIdouX;
    bool stayedOpen = false;
    Open(r.action, [&](QDialog& d) {
        for (auto [box, text] : r.texts) SetText(d, box, QString::fromUtf8(text));
        // Puts the focus on OK first, so that finding it in a box afterwards proves the refusal
        // moved it there.
        Child<QPushButton>(d, "cmdOK")->setFocus();
        Click(d, "cmdOK");
        // Noted before the cancel click below, which closes the dialog in either case.
        stayedOpen = d.isVisible();
        EXPECT_EQ(Focused(d),
                  r.focus ? Child<QLineEdit>(d, r.focus) : d.findChildren<QLineEdit*>().value(0));
        Click(d, "cmdCancel");
    });
    EXPECT_TRUE(stayedOpen);
    // Exactly one message is expected. In the row with two unreadable boxes, 3a and x, the first
    // box in order is reported and the second is not mentioned.
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(r.message)});
    EXPECT_EQ(gChouten[0].x, before.x);
    EXPECT_EQ(gChouten[0].y, before.y);
    // Values are stored after all checks have passed, not box by box, so a refused input leaves
    // every one of these as it was.
    EXPECT_EQ(lessonMoves.lineX2, lineX2);
    EXPECT_EQ(lessonMoves.turnAngle, turnAngle);
    EXPECT_EQ(lessonMoves.dilationFactor, factor);
    EXPECT_EQ(gIdouX, idouX);
    EXPECT_EQ(w.History().count(), 0);
}

// Several rows need a single zero because the start values supply the others: the vector starts as
// (1, 0, 0) and the axis as (0, 0, 1). The z and axis rows run in 3D, where those boxes are shown.
// A full-width ０ equals an ordinary 0, so it makes the two points the same, and a lone space
// counts as an empty box.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveDialogRefusals,
    ::testing::Values(
        RefusalRow{
            "zero_vector", "actMoveByVector", {{"txtVectorX", "0"}}, "移動量が x=0,y=0,z=0 です。"},
        RefusalRow{"zero_angle", "actTurnAboutCentre", {{"txtAngle", "0"}}, "回転角が０です。"},
        RefusalRow{"letters_for_the_angle",
                   "actTurnAboutCentre",
                   {{"txtAngle", "abc"}},
                   "「abc」は数として読めません。",
                   "txtAngle"},
        RefusalRow{"letter_after_a_number",
                   "actTurnAboutCentre",
                   {{"txtCentreY", "3a"}, {"txtAngle", "x"}},
                   "「3a」は数として読めません。",
                   "txtCentreY"},
        RefusalRow{"kana_minus_after",
                   "actMoveByVector",
                   {{"txtVectorY", "３ー"}},
                   "「３ー」は数として読めません。",
                   "txtVectorY"},
        RefusalRow{"empty_count",
                   "actScaleFromCentre",
                   {{"txtCount", " "}},
                   "数値を入れてください。",
                   "txtCount"},
        RefusalRow{"z_read_in_3d",
                   "actReflectInPoint",
                   {{"txtCentreZ", "abc"}},
                   "「abc」は数として読めません。",
                   "txtCentreZ",
                   true},
        RefusalRow{"zero_axis",
                   "actTurnAboutCentre",
                   {{"txtAxisZ", "0"}},
                   "軸ベクトルが不正です。",
                   nullptr,
                   true},
        RefusalRow{"equal_points",
                   "actReflectInLine",
                   {{"txtPoint2X", "0"}, {"txtPoint2Y", "０"}},
                   "直線の2点が同じです。"},
        RefusalRow{"zero_factor", "actScaleFromCentre", {{"txtFactor", "0"}}, "倍率が０です。"},
        RefusalRow{"factor_one", "actScaleFromCentre", {{"txtFactor", "1"}}, "倍率が１です。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveDialogTest, AClickPutsTheNearestHalfIntoTheFocusedPointAndMovesOn)
{
    QStringList afterFirst, afterSecond, afterThird;
    QString focusAfterFirst, focusAfterSecond;
    Open("actReflectInLine", [&](QDialog& d) {
        // The focus is on the point's second box, yet the click fills both of its boxes: either
        // one selects the point.
        Child<QLineEdit>(d, "txtPoint1Y")->setFocus();
        // Doubling, rounding and halving gives the nearest half: 2.3125 becomes 4.625, then 5,
        // then 2.5, and 0.8125 becomes 1.625, then 2, then 1.
        ClickArea(160 + 2 * 16 + 5, 160 - 16 + 3); // (2.3125, 0.8125): (2.5, 1)
        afterFirst = BoxTexts(d);
        focusAfterFirst = Focused(d)->objectName();
        // The y value -1.75 lies midway between -1.5 and -2 and is taken to -2.
        ClickArea(160 - 3 * 16 - 3, 160 + 2 * 16 - 4); // (-3.1875, -1.75): (-3, -2) by halves
        afterSecond = BoxTexts(d);
        focusAfterSecond = Focused(d)->objectName();
        ClickArea(160, 160); // the focus is on ＯＫ: nothing changes
        afterThird = BoxTexts(d);
        Click(d, "cmdOK");
    });
    // The second point still has its start values after the first click, and the focus has moved
    // on to it, ready for the next click.
    EXPECT_EQ(afterFirst, (QStringList{"2.5", "1", "1", "1"}));
    EXPECT_EQ(focusAfterFirst, QStringLiteral("txtPoint2X"));
    EXPECT_EQ(afterSecond, (QStringList{"2.5", "1", "-3", "-2"}));
    EXPECT_EQ(focusAfterSecond, QStringLiteral("cmdOK"));
    EXPECT_EQ(afterThird, afterSecond);
    // Picked values go through the boxes, so OK uses them just like typed ones.
    EXPECT_EQ(w.History().undoText(), QStringLiteral("対称移動 直線(2.5, 1)-(-3, -2) ×1"));
}

TEST_F(MoveDialogTest, AClickFillsACentreWithZForZAndGoesToOK)
{
    QStringList texts;
    QString focus;
    Open("actTurnAboutCentre", [&](QDialog& d) {
        // A value the click has to replace: a point picked in the plane has z = 0. The box is
        // hidden in 2D but still holds its text.
        SetText(d, "txtCentreZ", "5");
        Child<QLineEdit>(d, "txtCentreY")->setFocus();
        ClickArea(192, 144);
        texts = BoxTexts(d);
        focus = Focused(d)->objectName();
        // The angle belongs to no point, so a click on the area has nothing to fill and the texts
        // stay.
        Child<QLineEdit>(d, "txtAngle")->setFocus();
        ClickArea(100, 100); // no point's box has the focus
        EXPECT_EQ(BoxTexts(d), texts);
        Child<QLineEdit>(d, "txtCentreX")->setFocus();
        QTest::mouseClick(Child<PictureArea>(w, "pctCood"), Qt::RightButton, {}, QPoint(101, 101));
        EXPECT_EQ(BoxTexts(d), texts); // only the left button picks
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(texts, (QStringList{"2", "1", "0", "0", "0", "1", "90", "1"}));
    // After the pick the focus goes straight to OK and passes over the angle and the count.
    EXPECT_EQ(focus, QStringLiteral("cmdOK"));
}

TEST_F(MoveDialogTest, ClicksPickNothingIn3DAndNoOtherControlAnswersMeanwhile)
{
    Child<QRadioButton>(w, "opt3D")->click();
    QStringList texts;
    QStringList opened;
    Open("actReflectInPoint", [&](QDialog& d) {
        opened << d.objectName();
        // The same pixel gives (2, 1) in 2D. Here the boxes must keep their zeros.
        ClickArea(192, 144);
        texts = BoxTexts(d);
        // While the dialog is open the main window's buttons take no click.
        QTest::mouseClick(Child<QPushButton>(w, "cmdIdou"), Qt::LeftButton);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(texts, (QStringList{"0", "0", "0"}));
    // A second name in this list would mean that the click on the main window had opened another
    // dialog over this one.
    EXPECT_EQ(opened, QStringList{QStringLiteral("PointReflectionDialog")});
}

TEST_F(MoveDialogTest, APickAtTwiceTheZoomMeansTheSamePoint)
{
    auto* area = Child<PictureArea>(w, "pctCood");
    // Zooming scales the border along with the picture, so ClickArea with its border of 1 cannot
    // be used in this test.
    area->SetZoom(2);
    QStringList texts;
    Open("actReflectInPoint", [&](QDialog& d) {
        // The picture's pixel (192, 144) covers 2 x 2 screen pixels after the border of 2.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(2 + 2 * 192 + 1, 2 + 2 * 144));
        texts = BoxTexts(d);
        Click(d, "cmdCancel");
    });
    area->SetZoom(1);
    // The click hits the right-hand one of the two screen pixels in x and the upper one in y. Both
    // have to map to picture pixel (192, 144), that is to (2, 1).
    EXPECT_EQ(texts, (QStringList{"2", "1", "0"}));
}

// In 2D 点を中心に回転 offers 反時計回り and 時計回り: Tab enters the group at the chosen one, the
// arrows choose, and a clockwise turn names itself and lands on grid points exactly.
TEST_F(MoveDialogTest, TheTurnIsChosenClockwiseByTabAndArrows)
{
    SetFigure({{3, 1}, {4, 2}, {1, 4}}, "A-B-C-A");
    Open("actTurnAboutCentre", [&](QDialog& d) {
        QApplication::processEvents();
        auto* counter = Child<QRadioButton>(d, "optCounterClockwise");
        auto* clockwise = Child<QRadioButton>(d, "optClockwise");
        EXPECT_TRUE(counter->isVisible());
        EXPECT_TRUE(counter->isChecked());
        EXPECT_EQ(counter->accessibleName(), QStringLiteral("反時計回り"));
        EXPECT_EQ(clockwise->text(), QStringLiteral("時計回り"));
        SetText(d, "txtCentreX", "2");
        SetText(d, "txtCentreY", "1");
        // With z and the axis hidden in 2D, the direction group is the next stop for Tab after the
        // centre's y.
        Child<QLineEdit>(d, "txtCentreY")->setFocus();
        QTest::keyClick(Child<QLineEdit>(d, "txtCentreY"), Qt::Key_Tab);
        EXPECT_TRUE(counter->hasFocus());
        // An arrow key moves the focus and the choice together inside the group.
        QTest::keyClick(counter, Qt::Key_Down);
        EXPECT_TRUE(clockwise->hasFocus());
        EXPECT_TRUE(clockwise->isChecked());
        // The group is a single Tab stop, so one Tab leaves it for the angle.
        QTest::keyClick(clockwise, Qt::Key_Tab);
        EXPECT_TRUE(Child<QLineEdit>(d, "txtAngle")->hasFocus());
        Click(d, "cmdOK");
    });
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("回転移動 中心(2, 1) 時計回り 90°"));
    EXPECT_EQ(w.History().undoText(), QStringLiteral("回転移動 中心(2, 1) 時計回り 90° ×1"));
    // A clockwise quarter turn takes an offset (a, b) to (b, -a). From (2, 1) the vertex (1, 4)
    // has the offset (-1, 3), which becomes (3, 1) and gives (5, 2). The comparison is exact on
    // purpose: no rounding residue is accepted.
    EXPECT_EQ(gChouten[2].x, 5);
    EXPECT_EQ(gChouten[2].y, 2);
    EXPECT_EQ(gChouten[0].x, 2);
    EXPECT_EQ(gChouten[0].y, 0);
    // Opened again it keeps the choice; in 3D it is not offered and the box stays where it was.
    Open("actTurnAboutCentre", [&](QDialog& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "optClockwise")->isChecked());
        Click(d, "cmdCancel");
    });
    Child<QRadioButton>(w, "opt3D")->click();
    Open("actTurnAboutCentre", [&](QDialog& d) {
        QApplication::processEvents();
        EXPECT_FALSE(Child<QRadioButton>(d, "optClockwise")->isVisible());
        EXPECT_FALSE(Child<QRadioButton>(d, "optCounterClockwise")->isVisible());
        // With the direction hidden and z shown, Tab leads from y to z instead.
        Child<QLineEdit>(d, "txtCentreY")->setFocus();
        QTest::keyClick(Child<QLineEdit>(d, "txtCentreY"), Qt::Key_Tab);
        EXPECT_TRUE(Child<QLineEdit>(d, "txtCentreZ")->hasFocus());
        Click(d, "cmdCancel");
    });
}

// A quarter turn of a grid point about a grid point shows clean coordinates.
TEST_F(MoveDialogTest, AQuarterTurnOfTheGridLandsOnTheGrid)
{
    SetFigure({{1, 1}, {5, 1}, {1, 4}}, "A-B-C-A");
    Open("actTurnAboutCentre", [](QDialog& d) {
        SetText(d, "txtCentreX", "2");
        SetText(d, "txtCentreY", "1");
        Click(d, "cmdOK");
    });
    // Counter-clockwise takes an offset (a, b) to (-b, a). The offset (-1, 3) becomes (-3, -1), so
    // (1, 4) lands on (-1, 0), and (5, 1) lands on (2, 4).
    EXPECT_EQ(gChouten[2].x, -1);
    EXPECT_EQ(gChouten[2].y, 0);
    EXPECT_EQ(gChouten[1].x, 2);
    EXPECT_EQ(gChouten[1].y, 4);
}

TEST_F(MoveDialogTest, AnOpeningEndedWithoutAButtonAppliesNothing)
{
    // A first OK, so that the next opening would have an accepted result to repeat if the old
    // answer were kept.
    Open("actReflectInPoint", [](QDialog& d) { Click(d, "cmdOK"); });
    ASSERT_EQ(w.History().count(), 1);
    Open("actReflectInPoint", [](QDialog& d) { d.hide(); }); // as when the program ends meanwhile
    EXPECT_EQ(w.History().count(), 1);
    // The one reflection in the origin took x from 3 to -3. A second would have brought it back to
    // 3.
    EXPECT_EQ(gChouten[0].x, -3);
}

TEST_F(MoveDialogTest, NoDialogOpensDuringADrawing)
{
    QStringList opened;
    // Set directly rather than through Open, as one driver has to watch several triggers. It just
    // records any dialog that appears.
    SetModalDriver([&](QDialog& d) { opened << d.objectName(); });
    {
        // Marks a drawing as running until the end of this block. Both ways in are tried under it:
        // the menu actions and the direct call that shows a dialog.
        DrawingInProgress busy;
        for (const MainActionRow& row : MainActionTable())
            if (row.place == ActionPlace::MoveMenu) w.Actions().Find(row.name)->trigger();
        w.LessonFeatures().ShowMoveDialog(LessonMove::CentreRotation);
    }
    EXPECT_TRUE(opened.isEmpty());
}

// 動かす前に見る: the positions the boxes would give, drawn in light violet over the picture while
// the dialog is open.
class MovePreviewDialogTest : public MoveDialogTest {
protected:
    void SetUp() override
    {
        // The window has to be started before its preview action is switched on.
        MoveDialogTest::SetUp();
        QAction* check = w.Actions().Find("actPreviewMove");
        check->trigger();
        ASSERT_TRUE(check->isChecked());
    }
    // The check is remembered: the next test starts with it off again.
    void TearDown() override
    {
        // The action toggles, so it is triggered only when still on: a test may have switched the
        // preview off itself.
        QAction* check = w.Actions().Find("actPreviewMove");
        if (check->isChecked()) check->trigger();
    }
    // Sends real key strokes over the selected text, so the dialog passes through each
    // intermediate text on the way, such as 2 before 2a.
    void Type(QDialog& d, const char* box, const char* text)
    {
        auto* edit = Child<QLineEdit>(d, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    int Violet() { return CountColour(Picture(), kPreviewColour); }
    // A press on the coordinate area at the pixel of its picture, the mouse moved on to another
    // with the button down, and let go there.
    void DragArea(int x, int y, int toX, int toY)
    {
        auto* area = Child<PictureArea>(w, "pctCood");
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1 + x, 1 + y));
        // A stop halfway, so the drag arrives as more than one movement before the release.
        QTest::mouseMove(area, QPoint(1 + (x + toX) / 2, 1 + (y + toY) / 2));
        QTest::mouseMove(area, QPoint(1 + toX, 1 + toY));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(1 + toX, 1 + toY));
    }
};

TEST_F(MovePreviewDialogTest, TypingInABoxMovesThePreviewAndAnUnreadableBoxShowsNone)
{
    // A deep copy: the area's own image is painted over while the dialog works.
    const QImage before = Picture().copy();
    QImage opened, typed, unreadable, fixed;
    ScriptedMessageBoxes boxes;
    Open("actTurnAboutCentre", [&](QDialog& d) {
        opened = Picture().copy();
        Type(d, "txtCentreX", "2");
        typed = Picture().copy();
        Type(d, "txtCentreX", "2a");
        unreadable = Picture().copy();
        // The count is changed while the centre is still unreadable. Once the centre is readable
        // again, the preview has to use the new count as well.
        Type(d, "txtCount", "3");
        Type(d, "txtCentreX", "2");
        fixed = Picture().copy();
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(CountColour(before, kPreviewColour), 0);
    EXPECT_GT(CountColour(opened, kPreviewColour), 0);
    EXPECT_GT(CountColour(typed, kPreviewColour), 0);
    EXPECT_NE(typed, opened);
    // One unreadable box takes the whole preview away and leaves the plain picture, not the last
    // good preview.
    EXPECT_EQ(unreadable, before);
    // Three positions are drawn instead of one, so there is more violet.
    EXPECT_GT(CountColour(fixed, kPreviewColour), CountColour(typed, kPreviewColour));
    // Unreadable text brings up no message while typing; that is left to OK.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MovePreviewDialogTest, CancelPutsThePictureBackPixelForPixelWithNoEntry)
{
    const QImage before = Picture().copy();
    const int entries = w.History().count();
    bool shown = false;
    Open("actScaleFromCentre", [&](QDialog& d) {
        // Scaling by -1 twice ends on the starting position, so the violet seen here includes the
        // step between.
        Type(d, "txtFactor", "-1");
        Type(d, "txtCount", "2");
        shown = Violet() > 0;
        Click(d, "cmdCancel");
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(w.History().count(), entries);
    EXPECT_EQ(gChouten[0].x, 3);
}

TEST_F(MovePreviewDialogTest, OKDrawsWhatItDrawsWithoutThePreview)
{
    // Makes the same move in both runs, a reflection in the line from (0, 0) to (1, 0), and
    // returns a copy that later drawing cannot change.
    const auto run = [this] {
        Open("actReflectInLine", [&](QDialog& d) {
            Type(d, "txtPoint2Y", "0");
            Click(d, "cmdOK");
        });
        return Picture().copy();
    };
    const QImage before = Picture().copy();
    const QImage with = run();
    // The entry's picture before the move is the one the dialog opened on.
    w.Actions().Find("actUndo")->trigger();
    // Had the preview been part of the picture saved for undo, violet would come back here.
    EXPECT_EQ(Picture(), before);
    // Switches the preview off for the second run, which starts from the same picture thanks to
    // the undo.
    w.Actions().Find("actPreviewMove")->trigger();
    const QImage without = run();
    EXPECT_EQ(CountColour(with, kPreviewColour), 0);
    // Compares whole images, so any trace of the preview, even one in another colour, would fail.
    EXPECT_EQ(with, without);
}

TEST_F(MovePreviewDialogTest, DraggingTheCentreFollowsTheMouseByHalves)
{
    QStringList texts;
    QString focus;
    QImage dragged;
    Open("actTurnAboutCentre", [&](QDialog& d) {
        Child<QLineEdit>(d, "txtCentreX")->setFocus();
        // From (1, 1) to (2.3125, -1.1875): (2.5, -1).
        DragArea(160 + 16, 160 - 16, 160 + 2 * 16 + 5, 160 + 16 + 3);
        texts = BoxTexts(d);
        focus = Focused(d)->objectName();
        dragged = Picture().copy();
        Click(d, "cmdCancel");
    });
    // The release point decides, not the press at (1, 1). The y value -1.1875 doubles to -2.375,
    // rounds to -2 and gives -1.
    EXPECT_EQ(texts, (QStringList{"2.5", "-1", "0", "0", "0", "1", "90", "1"}));
    EXPECT_EQ(focus, QStringLiteral("cmdOK"));
    EXPECT_GT(CountColour(dragged, kPreviewColour), 0);
}

TEST_F(MoveDialogTest, OffADragPicksOnlyWherePressed)
{
    QStringList texts;
    Open("actTurnAboutCentre", [&](QDialog& d) {
        Child<QLineEdit>(d, "txtCentreX")->setFocus();
        auto* area = Child<PictureArea>(w, "pctCood");
        // Runs on the plain fixture, where the preview is off. The press, at pixel (176, 144),
        // picks (1, 1), and the movement and release after it must change nothing.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(1 + 160 + 16, 1 + 160 - 16));
        QTest::mouseMove(area, QPoint(1 + 160 + 37, 1 + 160 + 19));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(1 + 160 + 37, 1 + 160 + 19));
        texts = BoxTexts(d);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(texts, (QStringList{"1", "1", "0", "0", "0", "1", "90", "1"}));
    EXPECT_EQ(CountColour(Picture(), kPreviewColour), 0);
}

} // namespace
