/*
 * Checks the test made before a file is opened and the messages that go with its failures.
 * CheckFileAccess gives 1 for a readable file, 0 for a missing one and -1 once a failure has been
 * shown. Some failures are queued for a path with InjectFileFailure, others come from real
 * folders, devices and pipes. A drive that is not ready is the one case shown here that asks the
 * user and tries again.
 */
#include "model/file_access.h"

#include "platform/file_error.h"
#include "platform/text_file.h"
#include "support/fake_message_box.h"
#include "support/logic_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(CheckFileAccess, ReadableAndMissingFilesShowNothing)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    env.WriteFile("here.dat", "x");
    EXPECT_EQ(CheckFileAccess(U(env.PathOf("here.dat"))), 1);
    // A missing file is an ordinary answer, not a failure, so the caller decides whether to say
    // anything.
    EXPECT_EQ(CheckFileAccess(U(env.PathOf("gone.dat"))), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// How a row's path fails: an injected failure of the file system, or a real path.
enum class Cause { Injected, MissingFolder, Folder, DeviceFile, Pipe };

struct Row {
    const char* name;
    Cause cause;
    FileErrorKind kind; // for Cause::Injected
    const char* text; // the message; "PATH" stands for the path checked
    const char* title;
    MsgIcon icon;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CheckFileAccessFailures : public ::testing::TestWithParam<Row> {};

TEST_P(CheckFileAccessFailures, ShowTheirMessageAndFail)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    const Row& row = GetParam();
    // x.dat is never created. An injected failure must therefore win over the plain "missing"
    // result, which would be 0 without a box.
    QString path = env.PathOf("x.dat");
    switch (row.cause) {
    case Cause::Injected: InjectFileFailure(U(path), {row.kind}); break;
    // Here the folder is missing too, and that counts as a failure, unlike a missing file in a
    // folder that exists.
    case Cause::MissingFolder: path = env.PathOf("nofolder/x.dat"); break;
    case Cause::Folder: path = env.Folder(); break;
    // This path exists and can be read, but its data never ends, so being readable is not enough
    // to pass.
    case Cause::DeviceFile: path = QStringLiteral("/dev/zero"); break;
    case Cause::Pipe:
        path = env.PathOf("pipe");
        // mkfifo returns 0 on success. Without the pipe the path would merely be missing, so the
        // test stops here rather than check the wrong case.
        ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        break;
    }
    EXPECT_EQ(CheckFileAccess(U(path)), -1);
    // Must stop the test on failure, since the lines below read the first box.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // Rows whose text has no "PATH" in it are compared as they stand.
    EXPECT_EQ(boxes.Boxes()[0].text,
              QString::fromUtf8(row.text).replace(QStringLiteral("PATH"), path));
    EXPECT_EQ(boxes.Boxes()[0].title, QString::fromUtf8(row.title));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.Boxes()[0].icon, row.icon);
}

// Only the missing folder has its own title and icon. Device and name failures show the path, the
// rest just a code. Folder, device file and pipe share code 75, while a refused permission gives
// 70.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckFileAccessFailures,
    ::testing::Values(Row{"missing_folder", Cause::MissingFolder, FileErrorKind::None,
                          "PATH　パスが見つかりません", "確認", MsgIcon::Exclamation},
                      Row{"device", Cause::Injected, FileErrorKind::DeviceMissing,
                          "PATH　ドライブ名が不正です", "Tessaro", MsgIcon::None},
                      Row{"name", Cause::Injected, FileErrorKind::InvalidName,
                          "PATH　ファイル名が無効です。", "Tessaro", MsgIcon::None},
                      Row{"permission", Cause::Injected, FileErrorKind::PermissionDenied,
                          "CODE: 70　エラーが発生しました", "Tessaro", MsgIcon::None},
                      Row{"io", Cause::Injected, FileErrorKind::DeviceIO,
                          "CODE: 57　エラーが発生しました", "Tessaro", MsgIcon::None},
                      Row{"folder_given_as_the_file", Cause::Folder, FileErrorKind::None,
                          "CODE: 75　エラーが発生しました", "Tessaro", MsgIcon::None},
                      Row{"device_file", Cause::DeviceFile, FileErrorKind::None,
                          "CODE: 75　エラーが発生しました", "Tessaro", MsgIcon::None},
                      Row{"pipe", Cause::Pipe, FileErrorKind::None,
                          "CODE: 75　エラーが発生しました", "Tessaro", MsgIcon::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckFileAccess, DriveNotReadyRetriesUntilTheDiskIsThereOrCancelled)
{
    LogicEnv env;
    // The file really exists, so the check can succeed once the injected failures are used up.
    env.WriteFile("x.dat", "x");
    const QString path = env.PathOf("x.dat");
    {
        ScriptedMessageBoxes boxes;
        boxes.Then(MsgAnswer::OK).Then(MsgAnswer::OK);
        // Each try uses up one failure. Two failures and two OK answers lead to a third try, which
        // finds the file: two boxes, result 1.
        InjectFileFailure(U(path), {FileErrorKind::MediumNotReady, FileErrorKind::MediumNotReady});
        EXPECT_EQ(CheckFileAccess(U(path)), 1);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text,
                  QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"));
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("指示"));
        EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OKCancel);
        EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Exclamation);
    }
    {
        ScriptedMessageBoxes boxes;
        // Cancel ends the loop at the first failure, with -1 after a single box.
        boxes.Then(MsgAnswer::Cancel);
        InjectFileFailure(U(path), {FileErrorKind::MediumNotReady});
        EXPECT_EQ(CheckFileAccess(U(path)), -1);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
}

TEST(ReadTextLines, APipeIsNotReadAsAFile)
{
    LogicEnv env;
    // Nothing ever opens this pipe for writing. An ordinary blocking open for reading would wait
    // for a writer, so the reader has to refuse the pipe rather than hang.
    ASSERT_EQ(::mkfifo(env.PathOf("pipe").toLocal8Bit().constData(), 0600), 0);
    QStringList lines;
    EXPECT_FALSE(ReadTextLines(env.PathOf("pipe"), lines).ok());
}

TEST(ShowFileMissing, HasNoFullStop)
{
    ScriptedMessageBoxes boxes;
    // The text ends without "。", unlike the invalid-name message above. An empty path leaves only
    // the words around it, the same text that LoadSelectedFigure shows when nothing is selected.
    ShowFileMissing(u"/x/index.dat");
    ShowFileMissing(u"");
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("ファイル/x/index.datがありません"),
                                          QStringLiteral("ファイルがありません")}));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Tessaro"));
}

} // namespace
