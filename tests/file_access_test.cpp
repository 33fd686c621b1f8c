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
    EXPECT_EQ(CheckFileAccess(env.PathOf("here.dat")), 1);
    EXPECT_EQ(CheckFileAccess(env.PathOf("gone.dat")), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(CheckFileAccess, MissingFolderNamesThePath)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    const QString path = env.PathOf("nofolder/x.dat");
    EXPECT_EQ(CheckFileAccess(path), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, path + QStringLiteral("　パスが見つかりません"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
}

struct Row {
    const char* name;
    FileErrorKind kind;
    const char* suffix; // after the path, or the whole text when it starts with "CODE"
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CheckFileAccessFailures : public ::testing::TestWithParam<Row> {};

TEST_P(CheckFileAccessFailures, ShowTheirMessageWithTheApplicationTitle)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    const QString path = env.PathOf("x.dat");
    InjectFileFailure(path, {GetParam().kind});
    EXPECT_EQ(CheckFileAccess(path), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const QString suffix = QString::fromUtf8(GetParam().suffix);
    EXPECT_EQ(boxes.Boxes()[0].text, suffix.startsWith("CODE") ? suffix : path + suffix);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Tessaro"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::None);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckFileAccessFailures,
    ::testing::Values(Row{"device", FileErrorKind::DeviceMissing, "　ドライブ名が不正です"},
                      Row{"name", FileErrorKind::InvalidName, "　ファイル名が無効です。"},
                      Row{"permission", FileErrorKind::PermissionDenied, "CODE: 70　エラーが発生しました"},
                      Row{"io", FileErrorKind::DeviceIO, "CODE: 57　エラーが発生しました"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckFileAccess, DriveNotReadyRetriesUntilTheDiskIsThereOrCancelled)
{
    LogicEnv env;
    env.WriteFile("x.dat", "x");
    const QString path = env.PathOf("x.dat");
    {
        ScriptedMessageBoxes boxes;
        boxes.Then(MsgAnswer::OK).Then(MsgAnswer::OK);
        InjectFileFailure(path, {FileErrorKind::MediumNotReady, FileErrorKind::MediumNotReady});
        EXPECT_EQ(CheckFileAccess(path), 1);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"));
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("指示"));
        EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OKCancel);
        EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Exclamation);
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Then(MsgAnswer::Cancel);
        InjectFileFailure(path, {FileErrorKind::MediumNotReady});
        EXPECT_EQ(CheckFileAccess(path), -1);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
}

TEST(CheckFileAccess, AFolderGivenAsTheFileIsAnAccessError)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(CheckFileAccess(env.Folder()), -1);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("CODE: 75　エラーが発生しました")});
}

TEST(CheckFileAccess, DevicesAndPipesAreNotReadAsFiles)
{
    LogicEnv env;
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(CheckFileAccess(QStringLiteral("/dev/zero")), -1);
    ASSERT_EQ(::mkfifo(env.PathOf("pipe").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(CheckFileAccess(env.PathOf("pipe")), -1);
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("CODE: 75　エラーが発生しました")));
    QStringList lines;
    EXPECT_FALSE(ReadTextLines(env.PathOf("pipe"), lines).ok());
}

TEST(ShowFileMissing, HasNoFullStop)
{
    ScriptedMessageBoxes boxes;
    ShowFileMissing(QStringLiteral("/x/index.dat"));
    ShowFileMissing(QString());
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("ファイル/x/index.datがありません"),
                                          QStringLiteral("ファイルがありません")}));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Tessaro"));
}

} // namespace
