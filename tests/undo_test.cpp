/*
 * Drives the main window through its own widgets and checks what its undo history records and puts
 * back. Dialogs are answered by a driver installed before the click that opens them, and message
 * boxes by answers queued beforehand. The usual pattern is to observe the window and the globals,
 * run a command, observe again, then undo and redo and compare the records. Further tests cover
 * what makes no entry, when undo is held back, and how pictures are kept as a drawing list or as
 * pixels.
 */
#include "display/formula_panel.h"
#include "display/picture_snapshot.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/main/figure_command.h"
#include "ui/main/frmMain.h"
#include "view/display_state.h"
#include "widgets/clickable_image.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <ostream>

namespace {

// What the user can see or the program holds, taken without the program's own snapshot code.
struct Observed {
    QImage cood, shiki;
    QString panel;
    // Raw bytes of the current and the saved vertex arrays.
    QByteArray vertices, saved;
    int16_t count = 0, savedCount = 0, dim = 0, names = 0;
    QString wire, savedWire;
    bool opt2D = false, optNameOn = false;
    int row = -1;
    QPointF coodAt, shikiAt; // the drawing and print positions
    // Each area's colours, line style and fill style: what the next drawing uses.
    std::array<QRgb, 3> coodColours{}, shikiColours{};
    std::array<int, 2> coodStyle{}, shikiStyle{};

    // Compares each member, so a new one joins the comparison by itself, but it means something
    // only once Observe fills it.
    bool operator==(const Observed&) const = default;
};

// Prints only a summary. Two records that differ just in pixels or vertex bytes print alike.
void PrintTo(const Observed& o, std::ostream* os)
{
    *os << "wire " << o.wire.toStdString() << ", count " << o.count << ", panel '"
        << o.panel.toStdString() << "', dim " << o.dim << ", row " << o.row;
}

// Takes the whole array and not just the vertices in use, so leftovers beyond the count must come
// back too. The comparison is by bits: 0 and -0 count as different.
QByteArray Bits(const std::array<Zahyo, MAXCHOUTEN>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), sizeof(Zahyo) * MAXCHOUTEN);
}

Observed Observe(frmMain& w)
{
    Observed o;
    // copy() gives the record pixels of its own, so drawing done later cannot reach them.
    o.cood = Child<PictureArea>(w, "pctCood")->image().copy();
    o.shiki = Child<PictureArea>(w, "pctShiki")->image().copy();
    o.panel = FormulaPanelText();
    o.vertices = Bits(gChouten);
    o.saved = Bits(gChoutenSave);
    o.count = gChoutenCount;
    o.savedCount = gChoutenCountSave;
    o.wire = Q(gWire);
    o.savedWire = Q(gWireSave);
    o.dim = gDim;
    o.names = gShowNames;
    o.opt2D = Child<QRadioButton>(w, "opt2D")->isChecked();
    o.optNameOn = Child<QRadioButton>(w, "optNameOn")->isChecked();
    o.row = Child<QListWidget>(w, "lstZukei")->currentRow();
    const auto* cood = Child<PictureArea>(w, "pctCood");
    const auto* shiki = Child<PictureArea>(w, "pctShiki");
    o.coodAt = QPointF(cood->CurrentX(), cood->CurrentY());
    o.shikiAt = QPointF(shiki->CurrentX(), shiki->CurrentY());
    o.coodColours = {cood->ForeColor(), cood->FillColor(), cood->BackColor()};
    o.shikiColours = {shiki->ForeColor(), shiki->FillColor(), shiki->BackColor()};
    o.coodStyle = {cood->LineStyle(), cood->FillSolid()};
    o.shikiStyle = {shiki->LineStyle(), shiki->FillSolid()};
    return o;
}

// Fills the boxes in the order given, then presses the button. Meant to be called from a modal
// driver, while the dialog is open.
void Type(QDialog& d, std::initializer_list<std::pair<const char*, const char*>> boxes,
          const char* button)
{
    for (const auto& [box, text] : boxes) SetText(d, box, QString::fromUtf8(text));
    Click(d, button);
}

// The act must leave exactly one new history entry and a visible or stored change, since the test
// asserts both. It receives the boxes to queue answers and the environment to write files; entry
// is the expected undo text.
struct CommandCase {
    const char* name;
    std::function<void(frmMain&, ScriptedMessageBoxes&, TestEnv&)> act;
    const char* entry;
};

const CommandCase kCommands[] = {
    {"TranslationWithItsCount",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         // The driver has to be in place before the click, because the dialog runs inside it. Only
         // distance and count are typed, and the entry shows the three moves as one step.
         SetModalDriver([](QDialog& d) {
             Type(d, {{"txtKyori", "2"}, {"txtICount", "3"}}, "cmdOK");
         });
         Click(w, "cmdIdou");
     },
     "平行移動( 2, 0, 0) ×3"},
    {"RotationWithItsCount",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         SetModalDriver([](QDialog& d) {
             Type(d, {{"txtAngle", "30"}, {"txtRCount", "12"}}, "cmdOK");
         });
         Click(w, "cmdRotate");
     },
     "回転移動( 0, 0, 1)  30° ×12"},
    {"ScalingIconRepeat",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         SetModalDriver([](QDialog& d) {
             // cmdSettei stores the factor and the count without running the step, so the icon
             // click below makes the only entry and takes both from what was stored.
             Type(d, {{"txtBairitsu", "0.5"}, {"txtScount", "2"}}, "cmdSettei");
         });
         Click(w, "cmdScale");
         Child<ClickableImage>(w, "imgScale")->Click();
     },
     "拡大縮小( .5, .5, .5) ×2"},
    {"TranslationIcon",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         Child<ClickableImage>(w, "imgIdou")->Click();
     },
     "平行移動( 1, 0, 0) ×1"},
    {"Reflection",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         SetModalDriver([](QDialog& d) { Click(d, "cmdOk"); });
         Click(w, "cmdTaisho");
     },
     "対称移動( 1, 0, 0)"},
    {"CompositeRun",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         // The whole run, four rounds of TR, is a single entry and is undone in one go.
         SetModalDriver([](QDialog& d) {
             Type(d, {{"txtCMD", "TR"}, {"txtNrepeat", "4"}}, "cmdOK");
         });
         Click(w, "cmdFukugou");
     },
     "連続変形 TR ×4"},
    {"FigureChosenInTheList",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         Child<QListWidget>(w, "lstZukei")->setCurrentRow(6);
     },
     "読み込み 立方体"},
    {"Redraw", [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) { Click(w, "cmdDispAll"); }, "表示"},
    {"ListHeading", [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) { w.lblZukei_Click(); },
     "表示"},
    {"LoadAFile",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv& env) {
         // The wire comes first, then a name line and a coordinate line for each vertex.
         env.WriteSjis("solid.usd", QStringLiteral("A-B-C-A\nA\n1,0,2\nB\n0,3,1\nC\n-2,-1,0\n"));
         const QString path = env.PathOf("solid.usd");
         // Stands in for choosing a file: it sets the path the load reads and hides the dialog to
         // end it. The path is captured by value because the driver stays installed after this
         // function returns.
         SetModalDriver([path](QDialog& d) {
             gLoadFile = path;
             d.hide();
         });
         Click(w, "cmdLoad");
     },
     "読み込み solid.usd"},
    {"EditorOK",
     [](frmMain& w, ScriptedMessageBoxes&, TestEnv&) {
         SetModalDriver([](QDialog& d) {
             Click(d, "cmdApend");
             Type(d, {{"TextX", "4"}, {"TextY", "-2"}}, "cmdOK");
         });
         Click(w, "cmdChouten");
     },
     "編集"},
    {"ResetAnsweredNo",
     [](frmMain& w, ScriptedMessageBoxes& boxes, TestEnv&) {
         // Answering No here still records an entry, unlike No to cmdSenClear, which records none.
         boxes.Then(MsgAnswer::No);
         Click(w, "cmdReset");
     },
     "ﾘｾｯﾄ"},
    {"EraseAnsweredYes",
     [](frmMain& w, ScriptedMessageBoxes& boxes, TestEnv&) {
         boxes.Then(MsgAnswer::Yes);
         Click(w, "cmdSenClear");
     },
     "消去"},
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class UndoEachCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(UndoEachCommand, UndoPutsBackTheStateBeforeAndRedoTheRecordedResult)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    // A moved figure with a trail and a report, so that every part of the state is in play.
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<QRadioButton>(w, "optNameOn")->click();
    // Counted after the setup, so entries made by the clicks above do not matter.
    const int entriesBefore = w.History().count();
    const Observed before = Observe(w);

    GetParam().act(w, boxes, env);
    // Removes the case's driver so that it cannot answer a dialog later in the test.
    SetModalDriver(nullptr);
    const Observed after = Observe(w);
    // Without a difference the undo check below would pass even if nothing were undone.
    ASSERT_NE(after, before);
    ASSERT_EQ(w.History().count(), entriesBefore + 1);
    EXPECT_EQ(w.History().undoText(), QString::fromUtf8(GetParam().entry));

    w.Undo();
    EXPECT_EQ(Observe(w), before);
    // Redo does not run the command again: parameters changed meanwhile play no part.
    gIdouX = 7;
    gRotateAngle = 90;
    w.Redo();
    EXPECT_EQ(Observe(w), after);
    // A second undo shows that the redo left the entry fit for use again.
    w.Undo();
    EXPECT_EQ(Observe(w), before);
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, UndoEachCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, AFileReadIsNamedByItsFileNameWhicheverSeparatorItsPathUses)
{
    const struct {
        const char* name;
        const char* path;
    } rows[] = {
        {"bare", "四角.usd"},
        {"slashes", "/home/sato/図形/四角.usd"},
        {"backslashes", "C:\\図形\\四角.usd"},
        {"backslash_after_slash", "/home/sato/図形\\四角.usd"},
        {"slash_after_backslash", "C:\\sato/四角.usd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The name starts after the last separator of either kind. In the row that ends in a
        // backslash part, cutting at the last slash would leave the folder in the name.
        EXPECT_EQ(FileReadText(QString::fromUtf8(row.path)), QStringLiteral("読み込み 四角.usd"));
    }
    EXPECT_EQ(ListReadText(QStringLiteral("家")), QStringLiteral("読み込み 家"));
}

TEST(Undo, WhatChangesNothingMakesNoEntry)
{
    TestEnv env(true);
    ScriptedMessageBoxes boxes;
    frmMain w;
    w.Start();
    EXPECT_EQ(w.History().count(), 0); // the figure shown at start is where the history begins
    Child<QRadioButton>(w, "opt3D")->click();
    Child<QRadioButton>(w, "optClear")->click();
    // Storing a distance without running the step is no entry.
    SetModalDriver([](QDialog& d) { Type(d, {{"txtKyori", "5"}}, "cmdSettei"); });
    Click(w, "cmdIdou");
    SetModalDriver([](QDialog& d) { Click(d, "cmdCancel"); });
    Click(w, "cmdRotate");
    boxes.Then(MsgAnswer::No);
    Click(w, "cmdSenClear");
    // A distance of 0 makes the move a zero vector, which is refused with a message, so the count
    // of 2 has nothing to repeat.
    SetModalDriver([](QDialog& d) { Type(d, {{"txtKyori", "0"}, {"txtICount", "2"}}, "cmdOK"); });
    Click(w, "cmdIdou");
    // One check for all the actions above: any of them that made an entry would raise the count.
    EXPECT_EQ(w.History().count(), 0);
}

TEST(Undo, NothingIsUndoneWhileADrawingRunsOrADialogIsOpen)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<ClickableImage>(w, "imgIdou")->Click();
    const Observed moved = Observe(w);
    {
        // Marks a drawing as running until the block ends; the undo inside must be ignored.
        DrawingInProgress busy;
        w.Undo();
    }
    EXPECT_EQ(Observe(w), moved);
    SetModalDriver([&w](QDialog& d) {
        // Runs while the dialog is still open, which is the moment being tested. The dialog is
        // then cancelled so that it changes nothing itself.
        w.Undo();
        Click(d, "cmdCancel");
    });
    Click(w, "cmdIdou");
    EXPECT_EQ(Observe(w), moved);
    w.Undo();
    // Shows that undo works again once nothing holds it back, so the equal records above were not
    // due to a dead undo.
    EXPECT_NE(Observe(w), moved);
}

TEST(Undo, ACommandAfterUndoDropsWhatWasUndone)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<ClickableImage>(w, "imgIdou")->Click();
    w.Undo();
    // Redrawing makes an entry without moving a vertex, so x still tells how many moves are in
    // force.
    Click(w, "cmdDispAll");
    // Two moves took x from 0 to 2 and the undo back to 1. The redraw then replaces the undone
    // move, leaving one move and one redraw.
    EXPECT_EQ(w.History().count(), 2);
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_FALSE(w.History().canRedo());
    w.Undo();
    w.Undo();
    EXPECT_EQ(gChouten[0].x, 0);
    EXPECT_FALSE(w.History().canUndo());
}

} // namespace

namespace {

// A run that draws thousands of primitives keeps its pictures as pixels; undo and redo stay exact,
// and so do the entries before and after it.
TEST(Undo, ALongRunIsUndoneAndRedoneExactly)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(1); // the letter F
    // Taken after the list choice, which is an entry itself, so two undos from the end come back
    // here and not to the start.
    const Observed before = Observe(w);
    SetModalDriver([](QDialog& d) {
        Type(d, {{"txtCMD", "TRSI"}, {"txtNrepeat", "400"}}, "cmdOK");
    });
    Click(w, "cmdFukugou");
    SetModalDriver(nullptr);
    const PictureArea* cood = Child<PictureArea>(w, "pctCood");
    // Makes sure the run was long enough to leave the list form; otherwise the checks on pixels
    // below would test nothing.
    ASSERT_TRUE(cood->List().HasFolded() || cood->List().Count() > PictureSnapshot::kKeepListLimit);
    // Such a picture is kept as its pixels, not as its long list.
    const PictureSnapshot kept = SavePicture(cood);
    EXPECT_EQ(kept.picture.list.Count(), 0u);
    EXPECT_FALSE(kept.pixels.isEmpty());
    const Observed after = Observe(w);
    // An ordinary step after the long run, so that undo and redo cross the pixel picture in both
    // directions.
    Child<ClickableImage>(w, "imgIdou")->Click();
    const Observed last = Observe(w);
    w.Undo();
    EXPECT_EQ(Observe(w), after);
    w.Undo();
    EXPECT_EQ(Observe(w), before);
    w.Redo();
    EXPECT_EQ(Observe(w), after);
    w.Redo();
    EXPECT_EQ(Observe(w), last);
}

} // namespace

namespace {

// Reading the figure already shown from a file changes only the title the sheet prints: that
// is still an entry, and undo and redo put the titles back.
TEST(Undo, TheTitleOfTheFigureReadIsPartOfTheState)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QFile flag(QStringLiteral(TESSARO_DATA_DIR "/flag.dat"));
    ASSERT_TRUE(flag.open(QIODevice::ReadOnly));
    // Copied byte for byte, so the text encoding of the data file is kept.
    env.WriteFile("same.usd", flag.readAll());
    const QString path = env.PathOf("same.usd");
    const QString before = w.FigureTitle();
    SetModalDriver([path](QDialog& d) {
        gLoadFile = path;
        d.hide();
    });
    Click(w, "cmdLoad");
    ASSERT_EQ(w.History().count(), 1);
    EXPECT_EQ(w.History().text(0), QStringLiteral("読み込み same.usd"));
    // Observed holds no title, so this change needs its own checks.
    EXPECT_NE(w.FigureTitle(), before);
    const QString read = w.FigureTitle();
    // Adds a second entry with yet another title, so that each undo has a different title to bring
    // back.
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(6);
    EXPECT_EQ(w.FigureTitle(), QStringLiteral("立方体"));
    w.Undo();
    EXPECT_EQ(w.FigureTitle(), read);
    w.Undo();
    EXPECT_EQ(w.FigureTitle(), before);
    // Goes to the stack directly and not through w.Redo(), so the entry itself has to restore the
    // title.
    w.History().redo();
    EXPECT_EQ(w.FigureTitle(), read);
}

} // namespace

namespace {

// Kept as pixels or as its list, a picture comes back with the colours and styles it draws with.
TEST(Undo, APictureComesBackWithItsDrawingStateWhetherKeptAsPixelsOrAsItsList)
{
    // One count for each way of keeping a picture: 10 stays a list, 3000 becomes pixels.
    for (int primitives : {10, 3000}) {
        SCOPED_TRACE(primitives);
        PictureArea a(QSize(102, 102), Qt::white, Qt::black, QFont());
        // Gives each primitive a place of its own inside the area: i = 250 goes to (50, 2), and
        // 3000 of them fill 30 rows of 100.
        for (int i = 0; i < primitives; ++i) a.PSet(i % 100, (i / 100) % 100, qRgb(0, 0, i % 256));
        a.SetForeColor(qRgb(1, 2, 3));
        a.SetFillColor(qRgb(4, 5, 6));
        a.SetLineStyle(3);
        a.SetFillSolid(true);
        a.SetPosition(7, 8);
        const QImage image = a.image().copy();
        const PictureSnapshot kept = SavePicture(&a);
        // The 100 only tells the two loop values apart; it is not the limit at which a list gives
        // way to pixels.
        EXPECT_EQ(kept.pixels.isEmpty(), primitives < 100);
        // Clears the picture and overwrites the colours and styles, so the values checked below
        // can only come from the snapshot.
        a.Cls();
        a.SetForeColor(qRgb(9, 9, 9));
        a.SetFillColor(qRgb(9, 9, 9));
        a.SetLineStyle(0);
        a.SetFillSolid(false);
        RestorePicture(&a, kept);
        EXPECT_EQ(a.image(), image);
        EXPECT_EQ(a.ForeColor(), qRgb(1, 2, 3));
        EXPECT_EQ(a.FillColor(), qRgb(4, 5, 6));
        EXPECT_EQ(a.LineStyle(), 3);
        EXPECT_TRUE(a.FillSolid());
        EXPECT_EQ(QPointF(a.CurrentX(), a.CurrentY()), QPointF(7, 8));
    }
}

} // namespace
