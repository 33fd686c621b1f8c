/*
 * Checks the figure reader and writer against real files in a test folder, through Qt strings and
 * byte arrays. A read either commits wire, vertices and count to the globals and their saved copy,
 * or reports by message box and leaves the shown figure alone. A save either writes the complete
 * text or reports an error number and keeps the old file, or leaves none. Tests put
 * ScriptedMessageBoxes in place before a call that may show a message, then compare the texts it
 * collected.
 */
#include "model/figure_file.h"

#include "geometry/transform.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "platform/file_error.h"
#include "support/fake_message_box.h"
#include "support/logic_env.h"
#include "support/ordinary_user.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

namespace {

class FigureFileTest : public ::testing::Test {
protected:
    // The display mode the figure read fits: 2 when it is flat.
    static int Fits() { return FigureIsFlat() ? 2 : 3; }

    // A figure on screen that the learner has transformed since its load.
    void ShownFigure()
    {
        SetFigure({{1, 1}, {2, 1}, {2, 2}}, "A-B-C-A");
        // The saved copy still holds 1 here, so the two differ and ExpectShownFigureUntouched can
        // tell whether either was overwritten by the other.
        gChouten[0].x = 7;
    }
    void ExpectShownFigureUntouched()
    {
        EXPECT_EQ(gChoutenCount, 3);
        EXPECT_EQ(gWire, QStringLiteral("A-B-C-A"));
        EXPECT_EQ(gChouten[0].x, 7);
        EXPECT_EQ(gChouten[1].x, 2);
        EXPECT_EQ(gChoutenSave[0].x, 1);
    }

    LogicEnv env;
};

TEST_F(FigureFileTest, ReadsWireAndVerticesAndChoosesTheMode)
{
    ScriptedMessageBoxes boxes;
    env.WriteSjis("flat.dat", "A-B-C-A\nA\n 1, 2, 0\nB\n .8,-2.5, 0\nC\n 1E-05, 3, 0\n");
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("flat.dat"))));
    EXPECT_EQ(gWire, QStringLiteral("A-B-C-A"));
    EXPECT_EQ(gChoutenCount, 3);
    EXPECT_FLOAT_EQ(gChouten[1].x, 0.8f);
    EXPECT_FLOAT_EQ(gChouten[1].y, -2.5f);
    EXPECT_FLOAT_EQ(gChouten[2].x, 1e-5f);
    EXPECT_EQ(gChoutenCountSave, 3);
    EXPECT_EQ(gWireSave, gWire);
    // Flat because each z read is 0; the second file becomes solid through a single z of .5.
    EXPECT_EQ(Fits(), 2);

    env.WriteSjis("solid.dat", "A-B\nlabel\n 0, 0, 0\nanything\n 1, 1, .5\n");
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("solid.dat"))));
    EXPECT_EQ(Fits(), 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FigureFileTest, OnlyAWireLineIsAnEmptyFlatFigure)
{
    env.WriteSjis("w.dat", "@\n");
    // Leaves three vertices behind, so a count of 0 afterwards shows that the read replaced them.
    ShownFigure();
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("w.dat"))));
    EXPECT_EQ(gChoutenCount, 0);
    EXPECT_EQ(gWire, QStringLiteral("@"));
    EXPECT_EQ(Fits(), 2);
}

const QString kTooManyVertices =
    QStringLiteral("頂点が 45 個を超えているため、46 個目からは読み込みませんでした。");

TEST_F(FigureFileTest, ReadsAtMost45VerticesAndSaysSoOnceAfterReading)
{
    ScriptedMessageBoxes boxes;
    // Fifty pairs whose x is the index, so the last vertex kept is number 44 and the five beyond
    // it are dropped.
    QString text = QStringLiteral("A-B\n");
    for (int i = 0; i < 50; ++i) text += QStringLiteral("L\n %1, 0, 0\n").arg(i);
    env.WriteSjis("many.dat", text);
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("many.dat"))));
    EXPECT_EQ(gChoutenCount, 45);
    EXPECT_EQ(gChouten[44].x, 44);
    EXPECT_EQ(gChoutenCountSave, 45);
    // The caller shows the figure first, then tells of the loss.
    EXPECT_TRUE(boxes.Boxes().empty());
    // The flag outlasts the read, which is how the later call knows there is something to tell.
    EXPECT_TRUE(VerticesLeftOut());
    ShowVerticesLeftOut();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kTooManyVertices);
    EXPECT_EQ(boxes.Boxes()[0].title, kAppTitle);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::None);
}

struct Readable {
    const char* name;
    QByteArray bytes;
    int count;
    // The x of the last vertex kept; not looked at when count is 0.
    float lastX;
    bool saysVerticesWereLeft = false;
};

void PrintTo(const Readable& row, std::ostream* os) { *os << row.name; }

class ReadableFigureFile : public FigureFileTest, public ::testing::WithParamInterface<Readable> {};

// Builds 45 pairs with x from 0 to 44 and then adds last, so the caller decides what follows a
// full table: nothing, a lone label, or a 46th pair.
QByteArray FortySixPairs(const QByteArray& last)
{
    QByteArray text = "A-B\r\n";
    for (int i = 0; i < 45; ++i) text += "L\r\n " + QByteArray::number(i) + ", 0, 0\r\n";
    return text + last;
}

TEST_P(ReadableFigureFile, ReadsTheUsedLines)
{
    ScriptedMessageBoxes boxes;
    env.WriteFile("ok.dat", GetParam().bytes);
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("ok.dat"))));
    EXPECT_EQ(gChoutenCount, GetParam().count);
    // With no vertices the index would be -1, so the rows holding just a wire skip this check.
    if (GetParam().count > 0) { EXPECT_EQ(gChouten[GetParam().count - 1].x, GetParam().lastX); }
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
    EXPECT_EQ(VerticesLeftOut(), GetParam().saysVerticesWereLeft);
    ShowVerticesLeftOut();
    EXPECT_EQ(boxes.Texts(),
              GetParam().saysVerticesWereLeft ? QStringList{kTooManyVertices} : QStringList());
}

// Past the 45th pair the content is not decoded: two lines of stray bytes still count as a vertex
// left out, while one line does not. The text 3.4028235E+38 reads as exactly the largest float. A
// file that ends in a bare CR, its LF cut off, still has its last line read without that CR.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableFigureFile,
    ::testing::Values(
        Readable{"stray_byte_in_a_label", "A-B\r\n\x81\x20\r\n 1, 2, 0\r\n", 1, 1},
        Readable{"stray_bytes_after_the_45th_pair", FortySixPairs("\x81\r\n\xff\xfe\r\n"), 45, 44,
                 true},
        Readable{"forty_six_pairs", FortySixPairs("L\r\n 45, 0, 0\r\n"), 45, 44, true},
        Readable{"exactly_45_pairs", FortySixPairs(""), 45, 44},
        Readable{"a_lone_line_after_the_45th_pair", FortySixPairs("L\r\n"), 45, 44},
        Readable{"largest_single_from_another_writer", "A-B\r\nA\r\n 3.4028235E+38, 0, 0\r\n", 1,
                 std::numeric_limits<float>::max()},
        Readable{"cut_after_the_last_cr", "A-B\r\nA\r\n 2, 0, 0\r", 1, 2},
        Readable{"wire_cut_after_its_cr", "A-B\r", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Damaged {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const Damaged& row, std::ostream* os) { *os << row.name; }

class DamagedFigureFile : public FigureFileTest, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedFigureFile, ShowsTheMessageAndChangesNothing)
{
    ScriptedMessageBoxes boxes;
    ShownFigure();
    env.WriteFile("bad.dat", GetParam().bytes);
    const QString path = env.PathOf("bad.dat");
    EXPECT_FALSE(ReadFigureFile(U(path)));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, path + QStringLiteral("のデータ構造が異常です。"));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    // The figure stays as it was even where earlier vertices in the file were good, so the reader
    // has to parse everything before it commits.
    ExpectShownFigureUntouched();
}

// The limit is tested after rounding to float. Values from about 3.40282357E+38 up round beyond
// the largest float, so 3.4028236E+38 is refused while 3.4028235E+38, in the table above, is read.
// The words inf and nan are refused as well. The row with an invalid byte has it in the second
// vertex, after one that reads well.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFigureFile,
    ::testing::Values(
        Damaged{"zero_bytes", ""},
        Damaged{"label_without_coordinates", "A-B\r\nA\r\n 1, 2, 0\r\nB\r\n"},
        Damaged{"empty_line_after_last_vertex", "A-B\r\nA\r\n 1, 2, 0\r\n\r\n"},
        Damaged{"not_numbers", "A-B\r\nA\r\nx, y, z\r\n"},
        Damaged{"two_numbers", "A-B\r\nA\r\n 1, 2\r\n"},
        Damaged{"beyond_single_precision", "A-B\r\nA\r\n 1E+39, 0, 0\r\n"},
        Damaged{"infinity", "A-B\r\nA\r\ninf, 0, 0\r\n"},
        Damaged{"nan", "A-B\r\nA\r\n 0, nan, 0\r\n"},
        Damaged{"invalid_code_page_bytes", "A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 1, 1, 1\x81\r\n"},
        Damaged{"invalid_bytes_in_the_wire", "A-\x81\r\nA\r\n 1, 2, 0\r\n"},
        Damaged{"beyond_single_after_rounding", "A-B\r\nA\r\n 3.4028236E+38, 0, 0\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The path is just a name for the message here: no such file is written, and the bytes come from
// the second argument.
TEST_F(FigureFileTest, TheReaderOverBytesInMemoryNamesThePathItIsGiven)
{
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(ReadFigureBytes(u"mem.usd", "A-B\r\nA\r\n 1, 2, .5\r\nB\r\n 3, 4, 0\r\n"));
    EXPECT_EQ(gWire, QStringLiteral("A-B"));
    EXPECT_EQ(gChoutenCount, 2);
    EXPECT_EQ(gChouten[1].y, 4);
    EXPECT_EQ(gChoutenSave[0].z, 0.5f);
    EXPECT_EQ(Fits(), 3);
    // Replaces the figure read above, so the failed read that follows has a known figure to leave
    // untouched.
    ShownFigure();
    EXPECT_FALSE(ReadFigureBytes(u"mem.usd", "A-B\r\nA\r\n"));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("mem.usdのデータ構造が異常です。")});
    ExpectShownFigureUntouched();
}

// A missing folder is reported first as a path that was not found and then as a missing file; a
// missing file in an existing folder gives the second message alone.
TEST_F(FigureFileTest, APathIntoAMissingFolderShowsTwoMessages)
{
    ScriptedMessageBoxes boxes;
    ShownFigure();
    const QString path = env.PathOf("none/x.dat");
    EXPECT_FALSE(ReadFigureFile(U(path)));
    EXPECT_EQ(boxes.Texts(),
              (QStringList{path + QStringLiteral("　パスが見つかりません"),
                           QStringLiteral("ファイル") + path + QStringLiteral("がありません")}));
    ExpectShownFigureUntouched();
}

TEST_F(FigureFileTest, AMissingFileShowsOnlyTheFileMissingMessage)
{
    ScriptedMessageBoxes boxes;
    const QString path = env.PathOf("gone.dat");
    EXPECT_FALSE(ReadFigureFile(U(path)));
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("ファイル") + path + QStringLiteral("がありません")});
}

TEST_F(FigureFileTest, AMegabyteWireLineIsReadWithoutTrouble)
{
    ScriptedMessageBoxes boxes;
    // The wire is 1 << 20 = 1048576 dashes. It is stored at full length, with no limit of its own
    // below the one for the file.
    env.WriteFile("long.dat", QByteArray(1 << 20, '-') + "\r\n");
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("long.dat"))));
    EXPECT_EQ(gWire.size(), 1 << 20);
    EXPECT_EQ(gChoutenCount, 0);
}

TEST_F(FigureFileTest, FortyFiveVerticesWrite91LinesAndReadBack)
{
    ScriptedMessageBoxes boxes;
    for (int i = 0; i < MAXCHOUTEN; ++i)
        gChouten[i] = {i * 0.1f + 0.123456789f, -i * 1.5f, i * 1e-6f};
    gChoutenCount = MAXCHOUTEN;
    gWire = u"A-B-C";
    // Copies the table, since the read further down overwrites the global one.
    const auto written = gChouten;
    ASSERT_TRUE(WriteFigureFile(U(env.PathOf("big.usd"))));
    const QByteArray bytes = env.ReadFile("big.usd");
    // The last vertex has index 44, and its label is the character 44 places after A: 65 + 44 =
    // 109, which is m. Labels beyond the 26th therefore run on through the character codes and do
    // not start again at A.
    EXPECT_TRUE(bytes.endsWith("m\r\n" +
                               Q(NumberText(written[44].x) + u',' + NumberText(written[44].y) +
                                 u',' + NumberText(written[44].z))
                                   .toLatin1() +
                               "\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines.size(), 92); // 91 lines and the empty piece after the last line end
    // One wire line and two lines for each of the first 44 vertices come before it, 1 + 88 = 89,
    // so the last label has index 89. Splitting at LF leaves the CR on the piece.
    EXPECT_EQ(lines[89], "m\r");
    EXPECT_EQ(bytes.count("\r\n"), 91);

    // Clears the table, so the values compared below must have come from the file.
    gChouten.fill(Zahyo{});
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("big.usd"))));
    EXPECT_EQ(gChoutenCount, 45);
    for (int i = 0; i < MAXCHOUTEN; ++i) {
        // Compared as text and not as floats, because the digits that writing drops cannot come
        // back.
        EXPECT_EQ(NumberText(gChouten[i].x), NumberText(written[i].x));
        EXPECT_EQ(NumberText(gChouten[i].y), NumberText(written[i].y));
        EXPECT_EQ(NumberText(gChouten[i].z), NumberText(written[i].z));
    }
    EXPECT_EQ(Fits(), 3);
}

TEST_F(FigureFileTest, WritesLettersOnLabelLinesAndTheWireAsHeld)
{
    // The labels here are free text; reading does not keep them, so the file written from this
    // figure has A and B in their place.
    env.WriteSjis("lib.dat", "A-B\nfirst corner\n 1, 2, 0\nsecond\n-1, .5, 0\n");
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("lib.dat"))));
    ASSERT_TRUE(WriteFigureFile(U(env.PathOf("out.usd"))));
    EXPECT_EQ(env.ReadFile("out.usd"), QByteArray("A-B\r\nA\r\n 1, 2, 0\r\nB\r\n-1, .5, 0\r\n"));

    gChoutenCount = 0;
    gWire.clear();
    ASSERT_TRUE(WriteFigureFile(U(env.PathOf("empty.usd"))));
    // An empty figure is still one line, the empty wire. That line end matters: a file of zero
    // bytes is refused as damaged, while this one reads back as an empty flat figure.
    EXPECT_EQ(env.ReadFile("empty.usd"), QByteArray("\r\n"));
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("empty.usd"))));
    EXPECT_EQ(gChoutenCount, 0);
    EXPECT_EQ(gWire, QString());
    EXPECT_EQ(Fits(), 2);
}

TEST_F(FigureFileTest, AFlatFigureTurnedAboutXReadsBackAsSolid)
{
    SetFigure({{1, 1, 0}, {2, 1, 0}}, "A-B");
    // A quarter turn about the x axis moves y = 1 into z, so both vertices leave the plane z = 0
    // and the file has to keep that.
    ASSERT_TRUE(RotateAboutAxis(90, 1, 0, 0));
    ASSERT_TRUE(WriteFigureFile(U(env.PathOf("turned.usd"))));
    ASSERT_TRUE(ReadFigureFile(U(env.PathOf("turned.usd"))));
    EXPECT_EQ(Fits(), 3);
}

struct SaveFailure {
    const char* name;
    const char* file; // in the test folder
    bool oldFile; // the file exists before the save, holding "old\r\n"
    // The number in the expected message follows the kind of failure: 61 for DiskFull, 57 for
    // DeviceIO, 70 for PermissionDenied, and 76 when the folder does not exist.
    FileErrorKind injected; // None: the file system's own failure
    const char* message;
};

void PrintTo(const SaveFailure& row, std::ostream* os) { *os << row.name; }

class FailedSave : public FigureFileTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(FailedSave, ReportsItsNumberAndLeavesTheOldFileOrNone)
{
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 1}}, "A");
    const SaveFailure& row = GetParam();
    const QString path = env.PathOf(QString::fromLatin1(row.file));
    if (row.oldFile) env.WriteFile(row.file, "old\r\n");
    // Has to be set before the save. The missing folder row skips it, because there the file
    // system fails by itself.
    if (row.injected != FileErrorKind::None) InjectFileFailure(U(path), {row.injected});
    EXPECT_FALSE(WriteFigureFile(U(path)));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QString::fromUtf8(row.message));
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Tessaro"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    // After a failed save the old bytes must still be there in full; where there was no file
    // before, none may be left behind.
    if (row.oldFile) EXPECT_EQ(env.ReadFile(row.file), QByteArray("old\r\n"));
    else EXPECT_FALSE(QFile::exists(path));
}

// Injected failures strike after the file is open, where a careless writer would already have
// replaced the old file or left a new one.
INSTANTIATE_TEST_SUITE_P(
    Table, FailedSave,
    ::testing::Values(SaveFailure{"full_disk_keeps_the_old_file", "keep.usd", true,
                                  FileErrorKind::DiskFull, " 61書き込みエラーです"},
                      SaveFailure{"device_error_keeps_the_old_file", "keep.usd", true,
                                  FileErrorKind::DeviceIO, " 57書き込みエラーです"},
                      SaveFailure{"permission_denied_leaves_no_file", "x.usd", false,
                                  FileErrorKind::PermissionDenied, " 70書き込みエラーです"},
                      SaveFailure{"missing_folder_leaves_no_file", "none/x.usd", false,
                                  FileErrorKind::None, " 76書き込みエラーです"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FigureFileTest, AReadOnlyFolderTakesNoNewFileButItsWritableFileIsSaved)
{
    SetFigure({{1, 1}}, "A");
    // Created while the folder still accepts new entries. Its 17 bytes are one more than the 16
    // the save writes, so a writer that did not cut the file to its new length would leave a byte
    // behind.
    env.WriteFile("mine.usd", "old old old old\r\n");
    env.WriteFile("locked.usd", "old\r\n");
    // Permission bits do not hold back root, so the checks have to run as an ordinary user to mean
    // anything.
    RunAsOrdinaryUser(env.Folder(), [&] {
        ScriptedMessageBoxes boxes;
        SetMode(env.PathOf("locked.usd"), 0400);
        // Mode 0500 lets the owner list and enter the folder but not add, rename or remove
        // entries.
        SetMode(env.Folder(), 0500);
        // Stops here if the folder can be written after all, since the refusals expected below
        // would then prove nothing.
        ASSERT_NE(::access(QFile::encodeName(env.Folder()).constData(), W_OK), 0)
            << "the folder is writable";
        EXPECT_FALSE(WriteFigureFile(U(env.PathOf("x.usd"))));
        EXPECT_FALSE(QFile::exists(env.PathOf("x.usd")));
        EXPECT_FALSE(WriteFigureFile(U(env.PathOf("locked.usd"))));
        EXPECT_EQ(env.ReadFile("locked.usd"), QByteArray("old\r\n"));
        EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral(" 70書き込みエラーです")));

        boxes.Clear();
        // A new file renamed over the old one needs write permission on the folder, so this save
        // can succeed just by writing into the existing file.
        EXPECT_TRUE(WriteFigureFile(U(env.PathOf("mine.usd"))));
        EXPECT_EQ(env.ReadFile("mine.usd"), QByteArray("A\r\nA\r\n 1, 1, 0\r\n"));
        EXPECT_TRUE(boxes.Boxes().empty());
        // Gives the owner write permission back, without which the entries in the folder could not
        // be removed.
        SetMode(env.Folder(), 0700);
    });
}

TEST_F(FigureFileTest, AFigureOutsideSinglePrecisionIsNotSaved)
{
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 1}}, "A");
    // Set after SetFigure, straight in the table, as a transformation that overflowed would leave
    // it.
    gChouten[0].x = std::numeric_limits<float>::infinity();
    env.WriteFile("keep.usd", "old\r\n");
    EXPECT_FALSE(WriteFigureFile(U(env.PathOf("keep.usd"))));
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("座標が大きすぎるか数値ではないため、保存できません。")});
    // The numbers are checked before the file is touched, so the old content survives the refusal.
    EXPECT_EQ(env.ReadFile("keep.usd"), QByteArray("old\r\n"));
}

} // namespace
