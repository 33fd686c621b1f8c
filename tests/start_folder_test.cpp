/*
 * Checks which folder the load and save dialogs start in. The table test calls
 * DialogStartFolderFor with a substituted writability check: it expects the program folder if that
 * is writable, otherwise a Tessaro folder under the documents folder, and the program folder again
 * if that one cannot be made. The fixture tests run the main form and its dialogs with the program
 * folder reported as not writable. They depend on the home folder being redirected before the form
 * starts.
 */
#include "ui/dialogs/start_folder.h"

#include "model/figure.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmLoad.h"
#include "ui/dialogs/frmSave.h"
#include "ui/main/frmMain.h"
#include "widgets/modal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct StartCase {
    const char* name;
    bool programWritable;
    const char* documents; // under the temporary home; "" for no documents folder at all
    const char* prepare; // a file made under the home first, or ""
    const char* expected; // "program", or the start folder under the home
};
void PrintTo(const StartCase& row, std::ostream* os) { *os << row.name; }

class DialogStartFolderRule : public ::testing::TestWithParam<StartCase> {};

TEST_P(DialogStartFolderRule, ChoosesAndCreates)
{
    const StartCase& c = GetParam();
    QTemporaryDir program, home;
    // Makes the parent folders, then an empty file at the path itself. With prepare set to
    // Documents, a plain file takes the place of the documents folder, so Documents/Tessaro cannot
    // be created and the program folder is expected.
    if (*c.prepare) {
        QDir(home.path()).mkpath(QFileInfo(home.filePath(c.prepare)).path());
        QFile f(home.filePath(c.prepare));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString documents = *c.documents ? home.filePath(c.documents) : QString();
    QStringList asked;
    const QString start =
        DialogStartFolderFor(program.path(), documents, [&](const QString& folder) {
            asked << folder;
            return c.programWritable;
        });
    // Asked exactly once, about the program folder; the documents folder never goes through this
    // check.
    EXPECT_EQ(asked, QStringList{program.path()});
    const QString expected = QString::fromLatin1(c.expected) == QLatin1String("program")
                                 ? program.path()
                                 : home.filePath(c.expected);
    EXPECT_EQ(start, expected);
    EXPECT_TRUE(QFileInfo(start).isDir());
    if (c.programWritable && *c.documents) {
        EXPECT_FALSE(QFileInfo::exists(documents + QStringLiteral("/Tessaro")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartFolder, DialogStartFolderRule,
    ::testing::Values(StartCase{"writable_program_folder", true, "Documents", "", "program"},
                      StartCase{"read_only_program_folder", false, "Documents", "",
                                "Documents/Tessaro"},
                      StartCase{"documents_folder_missing", false, "no/such/Documents", "",
                                "no/such/Documents/Tessaro"},
                      StartCase{"figure_folder_already_there", false, "Documents",
                                "Documents/Tessaro/mine.usd", "Documents/Tessaro"},
                      StartCase{"documents_is_a_file", false, "Documents", "Documents", "program"},
                      StartCase{"figure_folder_name_is_a_file", false, "Documents",
                                "Documents/Tessaro", "program"},
                      StartCase{"no_documents_folder_known", false, "", "", "program"}),
    [](const auto& info) { return std::string(info.param.name); });

// A system-wide install: the program folder is not writable, the user's home is a fresh one.
class ReadOnlyProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldHome_ = qgetenv("HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        // Only the program folder is refused. The lambda reads env through this, so TearDown must
        // remove it before the fixture goes away.
        SetFolderWritableProbe([this](const QString& folder) { return folder != env.Folder(); });
        {
            // Answers OK-only boxes raised during the start and fails the test on others; the
            // inner scope ends it before the test body runs.
            ScriptedMessageBoxes quiet;
            w.Start();
        }
        // Must come after HOME and XDG_CONFIG_HOME point into the temporary home; asked earlier,
        // it could name the real user's documents.
        figures = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  QStringLiteral("/Tessaro");
    }
    void TearDown() override
    {
        SetFolderWritableProbe({});
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    // Members are built in this order and destroyed in reverse, so the main form lives entirely
    // within the lifetime of env and home.
    TestEnv env{true};
    QTemporaryDir home;
    frmMain w;
    QString figures;

private:
    QByteArray oldHome_, oldConfig_;
};

TEST_F(ReadOnlyProgramFolder, TheLibraryIsStillReadFromTheProgramFolder)
{
    EXPECT_TRUE(figures.startsWith(home.path()));
    EXPECT_GT(Child<QListWidget>(w, "lstZukei")->count(), 0);
    EXPECT_GT(gChoutenCount, 0);
    EXPECT_FALSE(QFileInfo::exists(figures)); // made only when a dialog needs it
}

TEST_F(ReadOnlyProgramFolder, BothDialogsStartInTheUsersFigureFolder)
{
    {
        frmLoad d;
        EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), figures);
        EXPECT_EQ(Child<QListWidget>(d, "File1")->count(), 0); // not the program folder's files
    }
    // Constructing frmLoad was enough to create the folder, so a file can be put there for frmSave
    // to list.
    EXPECT_TRUE(QFileInfo(figures).isDir());
    QFile mine(figures + QStringLiteral("/mine.usd"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    frmSave d;
    EXPECT_EQ(Child<QLabel>(d, "lblPath")->text(), figures);
    auto* files = Child<QListWidget>(d, "File1");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QStringLiteral("mine.usd"));
}

TEST_F(ReadOnlyProgramFolder, SaveWritesIntoTheFigureFolderAndLoadReadsItBack)
{
    SetFigure({{1, 2}, {3, 2}}, "A-B");
    // Plays the user in both dialogs: saving and loading each get kite typed in and OK pressed,
    // and the .usd ending is added by the code under test.
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtFileName", QStringLiteral("kite"));
        Click(d, "cmdOK");
    });
    w.cmdSave_Click();
    EXPECT_TRUE(QFileInfo::exists(figures + QStringLiteral("/kite.usd")));
    EXPECT_FALSE(QFileInfo::exists(env.PathOf(QStringLiteral("kite.usd"))));

    // Replaces the figure with a single point, so the wire A-B below can only have come from the
    // file.
    SetFigure({{0, 0}}, "A");
    w.cmdLoad_Click();
    EXPECT_EQ(gLoadFile, figures + QStringLiteral("/kite.usd"));
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
    SetModalDriver({});
}

} // namespace
