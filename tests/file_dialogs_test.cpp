/*
 * Exercises the naming, listing, loading and saving of figure files, from plain string functions
 * up to the buttons of the main window. A round trip installs a modal driver and then calls
 * cmdSave_Click or cmdLoad_Click; the driver works the dialog while that call runs, and the checks
 * afterwards read the files in the test folder and globals such as gWire, gLoadFile and gChouten.
 * Tests of a dialog by itself build frmLoad or frmSave directly and reach it through its Browser,
 * emitted signals or key events. Answers to message boxes must be queued before the action that
 * asks.
 */
#include "display/formula_panel.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/file_dialog_logic.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmSave.h"
#include "ui/main/frmMain.h"
#include "ui/main/print_preview_loader.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FileNames, TheExtensionRuleAndTheJoin)
{
    // A dot anywhere in the last path component counts as an extension, even a trailing one (fig.)
    // or a leading one (.hidden), and the name is then left alone. Dots in the folder part do not
    // count, so a.b/fig still gains .usd.
    EXPECT_EQ(WithFigureExtension("fig"), QStringLiteral("fig.usd"));
    EXPECT_EQ(WithFigureExtension("fig.dat"), QStringLiteral("fig.dat"));
    EXPECT_EQ(WithFigureExtension("fig."), QStringLiteral("fig."));
    EXPECT_EQ(WithFigureExtension("a.b/fig"), QStringLiteral("a.b/fig.usd"));
    EXPECT_EQ(WithFigureExtension("../escaped"), QStringLiteral("../escaped.usd"));
    EXPECT_EQ(WithFigureExtension("../sub.d/fig.dat"), QStringLiteral("../sub.d/fig.dat"));
    EXPECT_EQ(WithFigureExtension(".hidden"), QStringLiteral(".hidden"));
    // The extension rule is applied during the join. The root folder must not end up with a second
    // slash, and an empty name gives an empty path instead of the bare folder, so a caller can
    // tell that nothing was chosen.
    EXPECT_EQ(LoadPathFor("/home/u", "sub/fig"), QStringLiteral("/home/u/sub/fig.usd"));
    EXPECT_EQ(LoadPathFor("/", "fig"), QStringLiteral("/fig.usd"));
    EXPECT_EQ(LoadPathFor("/x/", ""), QString());
    // The year keeps two digits, the other date and time fields are padded to two, and two spaces
    // part the time from the size.
    EXPECT_EQ(FileDetailsText(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), 1234),
              QStringLiteral("26/03/04 05:06:07  1234ﾊﾞｲﾄ"));
}

TEST(FileNames, SortAsAFileManagerDoes)
{
    struct Row {
        const char* name;
        QStringList given;
        QStringList sorted;
    };
    // Runs of digits compare by value, so fig2 comes before fig10 and x9 before x010. Case is set
    // aside at first, which puts B2 between b and C. Names that differ in case alone still need a
    // fixed order: both input orders of the pair must give A.usd first, so the result does not
    // depend on how the folder was read.
    for (const Row& r :
         {Row{"numbers_by_value",
              {"fig10.usd", "fig2.usd", "fig1.usd"},
              {"fig1.usd", "fig2.usd", "fig10.usd"}},
          Row{"case_aside",
              {"b.usd", "C.usd", "a.usd", "B2.usd"},
              {"a.usd", "b.usd", "B2.usd", "C.usd"}},
          Row{"equal_but_for_case", {"a.usd", "A.usd"}, {"A.usd", "a.usd"}},
          Row{"equal_but_for_case_reversed", {"A.usd", "a.usd"}, {"A.usd", "a.usd"}},
          Row{"leading_zeros", {"x010.usd", "x9.usd"}, {"x9.usd", "x010.usd"}},
          Row{"japanese", {"家.usd", "2.usd", "10.usd"}, {"2.usd", "10.usd", "家.usd"}},
          Row{"empty", {}, {}}})
        EXPECT_EQ(SortedAsFileManager(r.given), r.sorted) << r.name;
}

// Fixture with a started main window and a two-point figure. env is declared before w, so the
// environment is there when the window is constructed and is destroyed after it.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // Takes the message boxes that Start may raise. The inner scope ends it before a test
            // installs a script of its own, which then begins with nothing recorded.
            ScriptedMessageBoxes quiet;
            w.Start();
        }
        // Set after Start, so that the figure does not depend on what Start leaves behind: A at
        // (1, 2) and B at (3, 2), joined by one line.
        SetFigure({{1, 2}, {3, 2}}, "A-B");
    }
    TestEnv env;
    frmMain w;
};

TEST_F(FileDialogTest, LoadOpensInTheProgramFolderWithTheUsdPattern)
{
    // A figure file has the wire on its first line, then two lines for a vertex: its letter and
    // its coordinates.
    env.WriteFile("one.usd", "A\r\nA\r\n 1, 1, 0\r\n");
    env.WriteFile("lib.dat", "A\r\n");
    frmLoad d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("読み込み"));
    EXPECT_EQ(d.size(), QSize(526, 312));
    EXPECT_EQ(d.pos(), QPoint(67, 51));
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), env.Folder());
    auto* files = Child<QListWidget>(d, "File1");
    // lib.dat is in the folder too, so a count of one shows that the *.usd filter is already in
    // force.
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("one.usd"));
    auto* patterns = Child<QListWidget>(d, "lstPattern");
    EXPECT_EQ(patterns->count(), 2);
    EXPECT_EQ(patterns->item(1)->text(), QStringLiteral("*.dat"));
    // The filter works although no pattern row is marked. Because of that, the first Down key in
    // this list can choose row 0, which a later test relies on.
    EXPECT_TRUE(patterns->selectedItems().isEmpty());
    EXPECT_EQ(Child<QLabel>(d, "Label1")->palette().color(QPalette::Window), QColor(192, 192, 255));
    EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->geometry(), QRect(344, 184, 161, 27));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);

    d.Browser()->lstPattern_Click("*.dat");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("lib.dat"));
}

TEST_F(FileDialogTest, TabFollowsTheLayoutsOrder)
{
    frmLoad load;
    // The expected list ends with the control it began with, which checks that Tab wraps round.
    ExpectTabOrder(load, {"txtFileName", "File1", "cmdCancel", "Drive1", "Dir1", "cmdOK",
                          "lstPattern", "txtFileName"});
    frmSave save;
    ExpectTabOrder(save, {"txtFileName", "cmdCancel", "cmdOK", "Drive1", "Dir1", "File1",
                          "lstPattern", "txtFileName"});
}

TEST_F(FileDialogTest, LoadWithAnEmptyNameDoesNothing)
{
    // The driver has to be in place before cmdLoad_Click, because the dialog is opened and
    // finished inside that call.
    SetModalDriver([](QDialog& d) { Click(d, "cmdOK"); });
    w.cmdLoad_Click();
    EXPECT_EQ(gLoadFile, QString());
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
}

TEST_F(FileDialogTest, SaveThenLoadBack)
{
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtFileName", "mine");
        Click(d, "cmdOK");
    });
    w.cmdSave_Click();
    EXPECT_EQ(env.ReadFile("mine.usd"), QByteArray("A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 3, 2, 0\r\n"));
    // A different figure with one vertex goes in before loading, so the two vertices and the wire
    // A-B found at the end can have come from the file alone.
    SetFigure({{9, 9}}, "A");
    SetModalDriver([](QDialog& d) {
        auto& load = static_cast<frmLoad&>(d);
        // Choosing a file puts its name in the box fully selected, so that typing replaces it.
        load.Browser()->File1_Click("mine.usd");
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->selectedText(), QStringLiteral("mine.usd"));
        // Typed without the extension on purpose: loading has to complete the name to mine.usd
        // just as saving did.
        SetText(d, "txtFileName", "mine");
        Child<QPushButton>(d, "cmdOK")->click();
    });
    w.cmdLoad_Click();
    EXPECT_EQ(gLoadFile, env.PathOf("mine.usd"));
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
    EXPECT_EQ(gChoutenCount, 2);
    EXPECT_EQ(FormulaPanelText(), env.PathOf("mine.usd"));
}

TEST_F(FileDialogTest, SaveWithAnEmptyNameWritesNothing)
{
    ScriptedMessageBoxes boxes;
    bool closed = false;
    SetModalDriver([&](QDialog& d) {
        Click(d, "cmdOK");
        // Visibility is read inside the driver, since the dialog may no longer exist once
        // cmdSave_Click has returned.
        closed = !d.isVisible();
    });
    w.cmdSave_Click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(QDir(env.Folder()).entryList(QDir::Files).size(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileDialogTest, SavingOntoAnExistingFileAsks)
{
    env.WriteFile("old.usd", "old\r\n");
    ScriptedMessageBoxes boxes;
    // The answers are used in order across two saves: No and Cancel go to the two OK clicks of the
    // first save, Yes to the single click of the second.
    boxes.Then(MsgAnswer::No).Then(MsgAnswer::Cancel).Then(MsgAnswer::Yes);
    SetModalDriver([&](QDialog& d) {
        SetText(d, "txtFileName", "old");
        Click(d, "cmdOK");
        // No keeps the dialog open with the typed name and the focus in the box, so the user can
        // change the name at once. Cancel, given to the next click, closes the dialog.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("old"));
        EXPECT_TRUE(Child<QLineEdit>(d, "txtFileName")->hasFocus());
        Click(d, "cmdOK");
        EXPECT_FALSE(d.isVisible());
    });
    w.cmdSave_Click();
    // Neither answer may touch the file. Its old content is checked before the second save, which
    // does overwrite it.
    EXPECT_EQ(env.ReadFile("old.usd"), QByteArray("old\r\n"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              env.PathOf("old.usd") +
                  QStringLiteral("\n同名のファイルがあります。\n上書きしてもいいですか"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::None);
    SetModalDriver([](QDialog& d) {
        // This time the name carries its extension, and it has to lead to the same file that plain
        // old did.
        SetText(d, "txtFileName", "old.usd");
        Click(d, "cmdOK");
    });
    w.cmdSave_Click();
    EXPECT_EQ(env.ReadFile("old.usd"), QByteArray("A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 3, 2, 0\r\n"));
}

TEST_F(FileDialogTest, AFailedExistenceCheckWritesNothing)
{
    ScriptedMessageBoxes boxes;
    // The failure is met when the path is checked for an existing file. A check that fails must
    // not be taken as "no such file", or the save would go ahead.
    InjectFileFailure(U(env.PathOf("x.usd")), {FileErrorKind::InvalidName});
    EXPECT_EQ(SaveFigure(env.Folder(), "x"), 0);
    // Two messages come in this order: the cause with the full path, then the general write error.
    // The return value 0 tells the caller that nothing was saved.
    EXPECT_EQ(boxes.Texts(),
              (QStringList{env.PathOf("x.usd") + QStringLiteral("　ファイル名が無効です。"),
                           QStringLiteral("書き込みエラーです")}));
    EXPECT_FALSE(QFile::exists(env.PathOf("x.usd")));
}

TEST_F(FileDialogTest, EnterAndEscapeInTheNameBox)
{
    frmSave d;
    // Qt gives keyboard focus only within an active window, so the hasFocus checks need the dialog
    // shown and activated first.
    ShowActive(d);
    auto* name = Child<QLineEdit>(d, "txtFileName");
    name->setFocus();
    // Return in the box moves the focus and presses nothing: to Cancel while the box is empty, to
    // OK once it holds text.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
    name->setFocus();
    QTest::keyClicks(name, "a");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdOK")->hasFocus());
    name->setFocus();
    // A QDialog closes on Escape by default. The name box has to take the key itself, so that the
    // dialog stays open and the typed text is kept.
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_TRUE(Child<QPushButton>(d, "cmdCancel")->hasFocus());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("a"));
    EXPECT_EQ(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("Ｏ　Ｋ"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("保　存"));
}

// A key to the control that has the focus, as the keyboard gives it.
void Key(Qt::Key key)
{
    // The focus is looked up anew for each key, because one key may move it to another control. A
    // failed ASSERT leaves this function alone and not the calling test.
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key);
}

TEST_F(FileDialogTest, TabDownEnterEnterLoadsTheFirstFile)
{
    env.WriteFile("a.usd", "A\r\nA\r\n 4, 1, 0\r\n");
    env.WriteFile("b.usd", "B\r\nA\r\n 5, 1, 0\r\n");
    SetModalDriver([](QDialog& d) {
        EXPECT_TRUE(Child<QLineEdit>(d, "txtFileName")->hasFocus());
        Key(Qt::Key_Tab);
        EXPECT_TRUE(Child<QListWidget>(d, "File1")->hasFocus());
        // Down chooses the first file and hands the focus back to the name box. The first Return
        // then moves on to OK, and the second one presses it.
        Key(Qt::Key_Down);
        EXPECT_TRUE(Child<QLineEdit>(d, "txtFileName")->hasFocus());
        EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->selectedText(), QStringLiteral("a.usd"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    w.cmdLoad_Click();
    EXPECT_EQ(gLoadFile, env.PathOf("a.usd"));
    // The x values differ between the files, 4 in a.usd and 5 in b.usd, so this shows which one
    // was read.
    EXPECT_EQ(gChouten[0].x, 4);
}

TEST_F(FileDialogTest, ArrowKeysInTheFileAndPatternListsAreClicks)
{
    env.WriteFile("a.usd", "A\r\n");
    env.WriteFile("b.usd", "A\r\n");
    env.WriteFile("lib.dat", "A\r\n");
    frmSave d;
    ShowActive(d);
    auto* files = Child<QListWidget>(d, "File1");
    auto* name = Child<QLineEdit>(d, "txtFileName");
    // A choice in the list sends the focus to the name box, so the list must be given the focus
    // again before the next key.
    files->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down);
    EXPECT_EQ(name->selectedText(), QStringLiteral("a.usd"));
    EXPECT_TRUE(name->hasFocus());
    // The content "A\r\n" is three bytes. Only the end of the text is compared, since the time in
    // front is that of the writing.
    EXPECT_TRUE(Child<QLabel>(d, "lblFileSpec")->text().endsWith(QStringLiteral(" 3ﾊﾞｲﾄ")));
    files->setFocus(Qt::TabFocusReason);
    // The list keeps its row while the focus is elsewhere, so a second Down goes on from a.usd to
    // b.usd.
    Key(Qt::Key_Down);
    EXPECT_EQ(name->selectedText(), QStringLiteral("b.usd"));

    auto* patterns = Child<QListWidget>(d, "lstPattern");
    patterns->setFocus(Qt::TabFocusReason);
    // With no pattern marked yet, the first Down takes row 0, *.usd. Choosing a pattern also
    // empties the name box and focuses it, even when the filter stays the same.
    Key(Qt::Key_Down);
    EXPECT_EQ(patterns->currentItem()->text(), QStringLiteral("*.usd"));
    EXPECT_EQ(name->text(), QString());
    EXPECT_TRUE(name->hasFocus());
    patterns->setFocus(Qt::TabFocusReason);
    // The second Down reaches *.dat, and the file list is filled again with lib.dat alone.
    Key(Qt::Key_Down);
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("lib.dat"));
}

TEST_F(FileDialogTest, ButtonsDrawNoDefaultFrame)
{
    frmLoad load;
    frmSave save;
    // The casts give the list one element type; the two dialog pointers have none in common that
    // the compiler would deduce.
    for (QDialog* d : {static_cast<QDialog*>(&load), static_cast<QDialog*>(&save)}) {
        for (const char* b : {"cmdOK", "cmdCancel"}) {
            // A QPushButton inside a QDialog is autoDefault unless told otherwise, and would then
            // draw the frame when focused, so the dialogs have to switch it off.
            EXPECT_FALSE(Child<QPushButton>(*d, b)->autoDefault()) << b;
            EXPECT_FALSE(Child<QPushButton>(*d, b)->isDefault()) << b;
        }
    }
}

TEST_F(FileDialogTest, ReChoosingTheDriveShownChangesNothing)
{
    QDir(env.Folder()).mkpath("sub");
    frmSave d;
    ShowActive(d);
    auto* dirs = Child<QListWidget>(d, "Dir1");
    // The last row is the new subfolder. Emitting itemActivated opens it as a double click or
    // Enter would.
    emit dirs->itemActivated(dirs->item(dirs->count() - 1));
    ASSERT_EQ(Child<QLabel>(d, "lblPath")->text(), env.PathOf("sub"));
    SetText(d, "txtFileName", "typed");
    auto* drives = Child<QComboBox>(d, "Drive1");
    // QComboBox emits activated even when the shown entry is chosen again. The handler must notice
    // that the drive is the same, or it would leave the subfolder and lose the typed name.
    emit drives->activated(drives->currentIndex());
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), env.PathOf("sub"));
    EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("typed"));
}

TEST_F(FileDialogTest, TheDriveRetryLoop)
{
    frmSave d;
    const QString root = Child<QComboBox>(d, "Drive1")->itemText(0);
    ScriptedMessageBoxes boxes;
    // Two Retry answers match the two injected failures, so the third attempt succeeds and the
    // path becomes the drive's root. A loop that gave up early would leave the old path in the
    // label.
    boxes.Then(MsgAnswer::Retry).Then(MsgAnswer::Retry);
    InjectFileFailure(U(root), {FileErrorKind::MediumNotReady, FileErrorKind::MediumNotReady});
    d.Browser()->Drive1_Change(root);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              QStringLiteral(
                  "ドライブにディスクが入っていないか\nまたはディスクのフォーマットが異常です。"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), root);

    // Empties the record, so that index 0 below is the box of the next attempt.
    boxes.Clear();
    // A device error is handled apart from a medium that is not ready: one message with a stop
    // icon and no second try.
    InjectFileFailure(U(root), {FileErrorKind::DeviceIO});
    d.Browser()->Drive1_Change(root);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(" 57読み出しエラー")});
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Stop);
}

TEST_F(FileDialogTest, ClickingAFileShowsItsDateTimeAndSize)
{
    env.WriteFile("t.usd", "A\r\n");
    QFile f(env.PathOf("t.usd"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // QFile can set a time only while the file is open. A fixed time makes the whole text of the
    // label predictable.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 12, 1), QTime(13, 4, 5)),
                              QFileDevice::FileModificationTime));
    f.close();
    frmLoad d;
    d.Browser()->File1_Click("t.usd");
    EXPECT_EQ(Child<QLabel>(d, "lblFileSpec")->text(), QStringLiteral("25/12/01 13:04:05  3ﾊﾞｲﾄ"));
    ScriptedMessageBoxes boxes;
    // For a file that is not there, the name still goes into the box, while the label keeps the
    // details of the file shown before.
    d.Browser()->File1_Click("gone.usd");
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("ファイル") + env.PathOf("gone.usd") +
                                         QStringLiteral("がありません")});
    EXPECT_EQ(Child<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("gone.usd"));
    EXPECT_EQ(Child<QLabel>(d, "lblFileSpec")->text(), QStringLiteral("25/12/01 13:04:05  3ﾊﾞｲﾄ"));
}

TEST_F(FileDialogTest, CancelOfBothWritesAndLoadsNothing)
{
    // One driver serves both calls, because the two dialogs use the same control names.
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtFileName", "x");
        Click(d, "cmdCancel");
    });
    w.cmdSave_Click();
    w.cmdLoad_Click();
    EXPECT_EQ(gLoadFile, QString());
    EXPECT_FALSE(QFile::exists(env.PathOf("x.usd")));
}

} // namespace

namespace {

TEST(FileBrowser, FilesAndFoldersListAsAFileManagerShowsThem)
{
    TestEnv env;
    // Created out of order and in mixed case, so that the expected lists can come only from the
    // sorting.
    for (const char* name : {"Zeta.usd", "fig10.usd", "fig2.usd", "alpha.usd"})
        env.WriteFile(name, "A\r\n");
    for (const char* name : {"Sub10", "sub2", "Sub1"}) QDir(env.Folder()).mkpath(name);
    for (bool save : {false, true}) {
        // The cast on one branch gives the conditional a common type, QDialog*, for the two dialog
        // classes.
        std::unique_ptr<QDialog> d(save ? static_cast<QDialog*>(new frmSave) : new frmLoad);
        auto* files = Child<QListWidget>(*d, "File1");
        QStringList shown;
        for (int i = 0; i < files->count(); ++i) shown << files->item(i)->text();
        EXPECT_EQ(shown, (QStringList{"alpha.usd", "fig2.usd", "fig10.usd", "Zeta.usd"})) << save;
        auto* dirs = Child<QListWidget>(*d, "Dir1");
        QStringList subs;
        // The rows above the last three are the folders of the path itself. The text is trimmed
        // because only the names matter here.
        for (int i = dirs->count() - 3; i < dirs->count(); ++i)
            subs << dirs->item(i)->text().trimmed();
        EXPECT_EQ(subs, (QStringList{"Sub1", "sub2", "Sub10"})) << save;
    }
}

TEST(FileBrowser, TheDirectoryListShowsThePathAndOpensFolders)
{
    TestEnv env;
    // deeper lies one level further down and must not appear: the list ends with the direct
    // subfolders of the open folder.
    QDir(env.Folder()).mkpath("sub/deeper");
    env.WriteFile("sub/x.usd", "A\r\n");
    frmLoad d;
    auto* dirs = Child<QListWidget>(d, "Dir1");
    QStringList shown;
    for (int i = 0; i < dirs->count(); ++i) shown << dirs->item(i)->text();
    EXPECT_EQ(shown.first(), QStringLiteral("/"));
    EXPECT_EQ(shown.last().trimmed(), QStringLiteral("sub"));
    // The current row marks the open folder, which stands between its parents above and its
    // subfolders below.
    EXPECT_EQ(dirs->currentItem()->text().trimmed(), QDir(env.Folder()).dirName());
    emit dirs->itemActivated(dirs->item(dirs->count() - 1));
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), env.PathOf("sub"));
    EXPECT_EQ(Child<QListWidget>(d, "File1")->count(), 1);
    // Row 0 is the root, so activating a parent's row climbs straight to it.
    emit dirs->itemActivated(dirs->item(0));
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), QStringLiteral("/"));
}

} // namespace

namespace {

// The folder of the program's print module is not the user's: a dialog opened where it lies does
// not list it, while a folder of that name elsewhere is listed as any other.
TEST_F(FileDialogTest, TheFolderOfThePrintModuleIsNotListed)
{
    const QString moduleFolder = QFileInfo(PrintModulePath()).absolutePath();
    // Without the folder on disk the first check below would pass for the wrong reason.
    ASSERT_TRUE(QFileInfo(moduleFolder).isDir());
    const auto listed = [](frmLoad& d) {
        QStringList names;
        auto* dirs = Child<QListWidget>(d, "Dir1");
        for (int i = 0; i < dirs->count(); ++i) names << dirs->item(i)->text().trimmed();
        return names;
    };
    frmLoad d;
    // absolutePath of the module folder gives its parent, the place where the folder would be
    // listed.
    d.Browser()->SetDirectory(QFileInfo(moduleFolder).absolutePath());
    EXPECT_FALSE(listed(d).contains(QStringLiteral("modules")));
    // A folder with the same name in the test folder must show up, so the dialog cannot go by the
    // name alone.
    QDir(env.Folder()).mkpath("modules");
    d.Browser()->SetDirectory(env.Folder());
    EXPECT_TRUE(listed(d).contains(QStringLiteral("modules")));
}

} // namespace
