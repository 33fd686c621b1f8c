/*
 * Feeds the main window extreme numbers, unusable file names and storage that refuses writes, then
 * checks the figure, the panel text, the message boxes and the files on disk. The fixture's
 * helpers install a driver that fills in a dialog and presses its button, then call the command
 * that opens that dialog, so the driver has to be in place first. Results are read from the global
 * figure and settings, which is why the fixture loads the same triangle before each test.
 */
#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "number/number_text.h"
#include "scene/figure_render.h"
#include "support/fake_message_box.h"
#include "support/ordinary_user.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/main/frmMain.h"
#include "view/display_state.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A main window with one triangle shown, driven through its real dialogs.
class HostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // Collects the boxes of the start-up in a scope of its own, so they cannot mix with
            // those a test counts later.
            ScriptedMessageBoxes quiet;
            w.Start();
        }
        // Most tests watch the x of A, which is 1 here.
        SetFigure({{1, 2}, {3, 2}, {1, 4}}, "A-B-C-A");
    }
    void Translate(const QString& distance, const QString& count)
    {
        // The driver copies its texts because it stays installed after this function returns.
        // Fields it does not set keep what the dialog puts there.
        SetModalDriver([=](QDialog& d) {
            SetText(d, "txtKyori", distance);
            SetText(d, "txtICount", count);
            Click(d, "cmdOK");
        });
        w.cmdIdou_Click();
    }
    void Scale(const QString& factor, const QString& count)
    {
        SetModalDriver([=](QDialog& d) {
            SetText(d, "txtBairitsu", factor);
            SetText(d, "txtScount", count);
            Click(d, "cmdOK");
        });
        w.cmdScale_Click();
    }
    // Saving through the real dialog; returns the boxes it showed.
    QStringList Save(const QString& name, std::initializer_list<MsgAnswer> answers = {})
    {
        // The answers are queued before the command runs, since the first question comes while the
        // dialog is being handled.
        ScriptedMessageBoxes boxes;
        for (MsgAnswer a : answers) boxes.Then(a);
        SetModalDriver([=](QDialog& d) {
            SetText(d, "txtFileName", name);
            Click(d, "cmdOK");
        });
        w.cmdSave_Click();
        return QList16(boxes.Texts());
    }
    // Declared before the window, so it is built first and is still there while the window is
    // destroyed.
    TestEnv env;
    frmMain w;
};

// In single precision 1 + 1e30 is 1e30, because the 1 is far below the last digit. Two steps of
// -1e30 then lead through 0 to -1e30. 1e39 is beyond the largest float and is held to it, so the
// sum stays finite instead of becoming infinite.
TEST_F(HostileInput, HugeDistancesStayInSinglePrecision)
{
    Translate("1e30", "1");
    EXPECT_EQ(gChouten[0].x, 1e30f);
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 1E+30, 0, 0)"));
    Translate("-1e30", "2");
    EXPECT_EQ(gChouten[0].x, -1e30f);
    Translate("1e39", "1");
    EXPECT_EQ(gIdouX, std::numeric_limits<float>::max());
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("平行移動( 3.402823E+38, 0, 0)"));
    EXPECT_TRUE(std::isfinite(gChouten[0].x));
}

// A text that reads as zero makes all three distances zero. Such a step is refused with the
// message, so x is still 1 after four attempts.
TEST_F(HostileInput, NanAndInfReadAsZero)
{
    for (const char* text : {"nan", "inf", "-inf", "NaN"}) {
        ScriptedMessageBoxes boxes;
        Translate(QString::fromLatin1(text), "1");
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("移動量が x=0,y=0,z=0 です。")})
            << text;
    }
    EXPECT_EQ(gChouten[0].x, 1);
}

TEST_F(HostileInput, CountsOutsideTheRangeAreHeldToIt)
{
    int drawings = 0;
    // The observer refers to a local counter, so it has to be taken off again before the test
    // returns.
    SetDrawObserver([&] { ++drawings; });
    // A negative count means no rounds: nothing is drawn and nothing moves.
    Translate("1", "-5");
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(gChouten[0].x, 1);
    // The largest counts are stored and held to 32767 when used; running them is the stress
    // benchmark's job.
    for (const char* count : {"32767", "40000", "1e10"}) {
        // cmdSettei stores the values without running them, which is why the drawing count is
        // still 0 at the end.
        SetModalDriver([=](QDialog& d) {
            SetText(d, "txtKyori", "1");
            SetText(d, "txtICount", QString::fromLatin1(count));
            Click(d, "cmdSettei");
        });
        w.cmdIdou_Click();
        // The limit is checked through RoundCount because this count is held to the range when
        // used; the composite count below is already limited in its variable.
        EXPECT_EQ(RoundCount(gIdouCount), 32767) << count;
    }
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtNrepeat", "1e10");
        Click(d, "cmdSettei");
    });
    w.cmdFukugou_Click();
    EXPECT_EQ(gNrepeat, 32767);
    EXPECT_EQ(drawings, 0);
    SetDrawObserver(nullptr);
}

TEST_F(HostileInput, ScalingByTenAHundredTimesLeavesAWorkingProgram)
{
    // From x = 1 the 38th step gives 1e38, and the 39th passes the largest float, about 3.4e38,
    // and becomes infinity. The remaining steps leave it there.
    Scale("10", "100");
    EXPECT_TRUE(std::isinf(gChouten[0].x));
    EXPECT_EQ(FormulaPanelText(), QStringLiteral("拡大縮小( 10, 10, 10)"));
    // Rotating infinities gives NaN coordinates; the drawing and the editor stay readable.
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtAngle", "1e30");
        Click(d, "cmdOK");
    });
    w.cmdRotate_Click();
    EXPECT_TRUE(FormulaPanelText().startsWith(QStringLiteral("回転移動( 0, 0, 1)  1E+30°")));
    env.WriteFile("keep.usd", "old\r\n");
    // The question about overwriting comes before the coordinates are refused, so Yes has to be
    // queued although nothing is written.
    EXPECT_EQ(Save("keep.usd", {MsgAnswer::Yes}),
              QStringList(
                  {env.PathOf("keep.usd") + "\n同名のファイルがあります。\n上書きしてもいいですか",
                   QStringLiteral("座標が大きすぎるか数値ではないため、保存できません。")}));
    EXPECT_EQ(env.ReadFile("keep.usd"), QByteArray("old\r\n"));

    frmEdit editor;
    const QString entry = Child<QListWidget>(editor, "lstChouten")->item(0)->text();
    // Either word is accepted: infinities of the same sign add up to infinity, those of opposite
    // signs to NaN, so the outcome depends on the signs of sine and cosine.
    EXPECT_TRUE(entry.contains(QStringLiteral("INF")) || entry.contains(QStringLiteral("NaN")))
        << entry.toStdString();
    editor.cmdCancel_Click(); // back to the figure as loaded

    // ﾘｾｯﾄ brings the figure back.
    ScriptedMessageBoxes boxes;
    // The reset asks for confirmation first, so the answer must be waiting.
    boxes.Then(MsgAnswer::Yes);
    w.cmdReset_Click();
    EXPECT_EQ(gChouten[0].x, 1);
}

// Just finiteness is checked. Near 1e30 even neighbouring double values lie more than 1e14 apart,
// far over a full turn, so no particular position can be expected.
TEST_F(HostileInput, ARotationOfAHugeAngleStaysFinite)
{
    SetModalDriver([](QDialog& d) {
        SetText(d, "txtAngle", "1e30");
        Click(d, "cmdOK");
    });
    w.cmdRotate_Click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isfinite(gChouten[i].x) && std::isfinite(gChouten[i].y));
}

TEST_F(HostileInput, ANameTooLongIsAnInvalidName)
{
    // With the extension this makes 304 characters, over the 255 bytes that common Linux file
    // systems allow for one name. The name is given without the extension, yet the message shows
    // the path with it.
    const QString name = QString(300, QLatin1Char('n'));
    const QString path = env.PathOf(name + ".usd");
    EXPECT_EQ(Save(name), QStringList({path + QStringLiteral("　ファイル名が無効です。"),
                                       QStringLiteral("書き込みエラーです")}));
}

TEST_F(HostileInput, ADanglingLinkIsWrittenThroughOrRefusedButNeverCrashes)
{
    // The link points into a folder that does not exist. Both a silent save and a write error are
    // accepted, but the save must not create that folder.
    ASSERT_TRUE(QFile::link(env.PathOf("nowhere/target.usd"), env.PathOf("link.usd")));
    const QStringList boxes = Save("link");
    if (!boxes.isEmpty()) {
        EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("書き込みエラーです")));
    }
    EXPECT_FALSE(QFile::exists(env.PathOf("nowhere")));
}

TEST_F(HostileInput, AReadOnlyFileOrFolderKeepsItsContent)
{
    env.WriteFile("ro.usd", "old\r\n");
    env.WriteFile("mine.usd", "old old old old\r\n");
    // Root may write regardless of permission bits, so the refusals can only be seen as an
    // ordinary user.
    RunAsOrdinaryUser(env.Folder(), [&] {
        // The folder is still writable here, so replacing the file by a new one would be possible;
        // the save has to respect the file's own mode all the same.
        SetMode(env.PathOf("ro.usd"), 0400);
        const QString overwrite =
            QStringLiteral("\n同名のファイルがあります。\n上書きしてもいいですか");
        EXPECT_EQ(Save("ro.usd", {MsgAnswer::Yes}),
                  QStringList(
                      {env.PathOf("ro.usd") + overwrite, QStringLiteral(" 70書き込みエラーです")}));
        EXPECT_EQ(env.ReadFile("ro.usd"), QByteArray("old\r\n"));

        SetMode(env.Folder(), 0500);
        // Checks the precondition of the cases below: if the folder could still be written, their
        // refusals would mean nothing.
        ASSERT_NE(::access(QFile::encodeName(env.Folder()).constData(), W_OK), 0)
            << "the folder is writable";
        EXPECT_EQ(Save("ro.usd", {MsgAnswer::Yes}),
                  QStringList(
                      {env.PathOf("ro.usd") + overwrite, QStringLiteral(" 70書き込みエラーです")}));
        EXPECT_EQ(env.ReadFile("ro.usd"), QByteArray("old\r\n"));
        // There is no such file yet, so the error comes without a question about overwriting.
        EXPECT_EQ(Save("new.usd"), QStringList{QStringLiteral(" 70書き込みエラーです")});
        EXPECT_FALSE(QFile::exists(env.PathOf("new.usd")));
        // A writable file in the read-only folder is rewritten in place.
        EXPECT_EQ(Save("mine.usd", {MsgAnswer::Yes}),
                  QStringList{env.PathOf("mine.usd") + overwrite});
        // The new text has the wire on the first line, then a name line and a coordinate line for
        // each vertex, all ending in CR LF.
        EXPECT_EQ(env.ReadFile("mine.usd"),
                  QByteArray("A-B-C-A\r\nA\r\n 1, 2, 0\r\nB\r\n 3, 2, 0\r\nC\r\n 1, 4, 0\r\n"));
        // Removing entries from a folder needs write permission on it, so it is given back for the
        // clean-up.
        SetMode(env.Folder(), 0700);
    });
}

TEST_F(HostileInput, AFullDiskKeepsTheOldFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
    const QString disk = env.PathOf("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    // Mounting can be refused even to root, for example in a container, so that skips the test
    // instead of failing it.
    if (::mount("tessaro-test", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    QFile old(disk + "/big.usd");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    QFile filler(disk + "/filler");
    // Unbuffered, so each write reaches the file system at once and a short count shows that the
    // disk is full. With a buffer the loop would learn of it later.
    ASSERT_TRUE(filler.open(QIODevice::Unbuffered | QIODevice::WriteOnly));
    while (filler.write(QByteArray(1024, 'x')) == 1024) {}
    filler.close();
    for (int i = 0; i < MAXCHOUTEN; ++i) gChouten[i] = {1.234567f * i, -7.654321f * i, 0.1234567f};
    gChoutenCount = MAXCHOUTEN;
    // The wire alone is 4000 characters, against the five bytes of the old file, so the new
    // content needs room that the full disk does not have.
    gWire = std::u16string(4000, u'-');
    ScriptedMessageBoxes boxes;
    // Called directly rather than through the dialog, so no question about overwriting comes
    // before the error.
    const bool written = WriteFigureFile(U(disk + "/big.usd"));
    QFile check(disk + "/big.usd");
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    const QByteArray content = check.readAll();
    // The content is read before unmounting, which discards it, and the file is closed because an
    // open one keeps the disk busy.
    check.close();
    ::umount(disk.toLocal8Bit().constData());
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(" 61書き込みエラーです")});
    EXPECT_EQ(content, QByteArray("old\r\n"));
}

} // namespace
