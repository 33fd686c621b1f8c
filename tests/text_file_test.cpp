/*
 * Checks reading, decoding and writing of text files on real files in LogicEnv's temporary folder,
 * and the mapping of system errors to error numbers. Reading has two strengths: strict decoding
 * stops at a bad byte, while lenient decoding puts a replacement character there and goes on. The
 * writing tests look at the bytes on disk and at what is left of an old file when a write is
 * refused.
 */
#include "platform/text_file.h"

#include "support/logic_env.h"
#include "support/ordinary_user.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(TextFile, SplitsCrLfLinesAndReadsALastLineWithoutLineEnd)
{
    LogicEnv env;
    env.WriteFile("a.txt", "one\r\ntwo\r\n\r\nlast");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(env.PathOf("a.txt"), lines).ok());
    EXPECT_EQ(lines, (QStringList{"one", "two", "", "last"}));

    env.WriteFile("b.txt", "one\r\n");
    ASSERT_TRUE(ReadTextLines(env.PathOf("b.txt"), lines).ok());
    EXPECT_EQ(lines, QStringList{"one"});

    // A file cut off between CR and LF: the CR left at the end is not part of the last line.
    env.WriteFile("cut.txt", "one\r\ntwo\r");
    ASSERT_TRUE(ReadTextLines(env.PathOf("cut.txt"), lines).ok());
    EXPECT_EQ(lines, (QStringList{"one", "two"}));

    env.WriteFile("empty.txt", "");
    ASSERT_TRUE(ReadTextLines(env.PathOf("empty.txt"), lines).ok());
    EXPECT_TRUE(lines.isEmpty());
}

TEST(TextFile, LinesEndingInALoneLfReadAsWithCrLf)
{
    LogicEnv env;
    env.WriteFile("lf.txt", "one\ntwo\r\n\nlast");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(env.PathOf("lf.txt"), lines).ok());
    EXPECT_EQ(lines, (QStringList{"one", "two", "", "last"}));

    // The blank at the start of the last line must survive, as lines are not trimmed.
    env.WriteFile("end.txt", "A-B\nA\n 1, 2, 0\n");
    ASSERT_TRUE(ReadTextLines(env.PathOf("end.txt"), lines).ok());
    EXPECT_EQ(lines, (QStringList{"A-B", "A", " 1, 2, 0"}));
}

TEST(TextFile, DecodesTheJapaneseCodePageAndStopsAtBadBytes)
{
    LogicEnv env;
    // The third line is a first byte without its second, since CR cannot complete the pair.
    // Reading ends there, so the two good lines are kept and "after" does not appear.
    env.WriteFile("sjis.txt", QByteArray("\x8e\x4f\x8a\x70\x8c\x60\r\nok\r\n\x81\r\nafter\r\n"));
    QStringList lines;
    const FileError e = ReadTextLines(env.PathOf("sjis.txt"), lines);
    EXPECT_EQ(e.kind, FileErrorKind::BadData);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("三角形"), "ok"}));
}

TEST(TextFile, RawLinesKeepBadBytesForTheCallerToDecode)
{
    LogicEnv env;
    env.WriteFile("raw.txt", QByteArray("ok\r\n\x81\r\n\x8e\x4f"));
    // Reading raw succeeds on the same kind of bad byte, and the caller picks the strict or the
    // lenient decoder line by line.
    std::vector<std::string> raw;
    ASSERT_TRUE(ReadRawLines(U(env.PathOf("raw.txt")), raw).ok());
    ASSERT_EQ(raw, (std::vector<std::string>{"ok", "\x81", "\x8e\x4f"}));
    std::u16string line;
    EXPECT_FALSE(DecodeLine(raw[1], line));
    EXPECT_EQ(DecodeLineLenient(raw[1]), u"\ufffd");
    EXPECT_TRUE(DecodeLine(raw[2], line));
    EXPECT_EQ(line, QStringLiteral("三"));
}

TEST(TextFile, EachLineDecodesAfreshAfterABadLine)
{
    std::u16string line;
    EXPECT_TRUE(DecodeLine("\x8e\x4f", line));
    EXPECT_EQ(line, QStringLiteral("三"));
    // The line ends inside a two-byte character. Were the 0x81 carried over, the next call could
    // take the "o" of "ok" as its second byte.
    EXPECT_FALSE(DecodeLine("a\x81", line));
    EXPECT_TRUE(DecodeLine("ok \x8a\x70", line));
    EXPECT_EQ(line, QStringLiteral("ok 角"));
    EXPECT_EQ(DecodeLineLenient("\x80\x8e\x4f"), u"\ufffd三");
    EXPECT_TRUE(DecodeLine("x", line));
    // Lines of single bytes take a shorter way to the same characters.
    EXPECT_FALSE(DecodeLine(" 1, 2\x80", line));
    // 0xb1 is a half-width kana that takes one byte, so it decodes, unlike the 0x80 above.
    EXPECT_TRUE(DecodeLine(" 1,\xb1 2", line));
    EXPECT_EQ(line, QStringLiteral(" 1,ｱ 2"));
    // In "\n\r" the LF alone ends the line and the CR opens the next one, while the CR at the very
    // end is dropped.
    EXPECT_EQ(SplitRawLines("a\r\n\r\nb\n\rc\r"),
              (std::vector<std::string_view>{"a", "", "b", "\rc"}));
}

// Bytes and the text they must give. The bytes are a C string, so a row cannot hold a zero byte.
struct LenientCase {
    const char* name;
    const char* bytes;
    const char16_t* text;
};
// What does not decode becomes one replacement character; the byte after it starts anew.
const LenientCase kLenient[] = {
    {"whole_line_good", "\x8e\x4f\x8a\x70", u"三角"},
    {"lead_byte_before_a_blank", "a\x81 b", u"a\xfffd b"},
    {"lead_byte_at_the_end", "ab\x81", u"ab\xfffd"},
    {"kanji_after_a_bad_pair", "\x81\x20\x8e\x4f", u"\xfffd 三"},
    {"unassigned_pair_keeps_its_second_byte", "\x85\x40z", u"\xfffd@z"},
    {"bad_single_byte", "\x80x", u"\xfffdx"},
    {"kana_then_a_cut_lead_byte", "\x82\xa0\x82", u"あ\xfffd"},
    {"last_lead_byte_of_the_range", "\xfc\x40x", u"\u9adcx"},
    {"first_lead_byte_of_the_first_range", "\x81\x40\x81", u"\u3000\xfffd"},
    {"last_lead_byte_of_the_first_range", "\x9f\x40\x81", u"\u6a97\xfffd"},
    {"first_lead_byte_of_the_second_range", "\xe0\x40\x81", u"\u6f3e\xfffd"},
};

// Shows how little a bad byte takes with it. After 0x81 a blank cannot be a second byte, so the
// blank stays. 0x85 0x40 has the form of a pair but no character, and there too just the first
// byte is replaced and 0x40 reads as "@".
class LenientDecoding : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientDecoding, ReplacesOnlyWhatDoesNotDecode)
{
    EXPECT_EQ(DecodeLineLenient(GetParam().bytes), std::u16string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, LenientDecoding, ::testing::ValuesIn(kLenient),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, WritesCrLfInTheCodePageAndReportsAMissingFolder)
{
    LogicEnv env;
    // Three characters of two bytes each and a CR LF, then a bare CR LF for the empty line.
    ASSERT_TRUE(WriteTextLines(U(env.PathOf("out.txt")), {u"三角形", u""}).ok());
    EXPECT_EQ(env.ReadFile("out.txt"), QByteArray("\x8e\x4f\x8a\x70\x8c\x60\r\n\r\n"));

    const FileError e = WriteTextLines(U(env.PathOf("no/such/out.txt")), {u"x"});
    EXPECT_EQ(e.kind, FileErrorKind::FolderMissing);
    EXPECT_EQ(e.number, 76);
}

TEST(TextFile, UnencodableTextIsRefusedAndTheOldFileStays)
{
    LogicEnv env;
    env.WriteFile("keep.txt", "old\r\n");
    // The code page has no such character. Encoding must fail before the file is opened for
    // writing, or the old content would already be gone.
    EXPECT_FALSE(WriteTextLines(U(env.PathOf("keep.txt")), {u"😀"}).ok());
    EXPECT_EQ(env.ReadFile("keep.txt"), QByteArray("old\r\n"));
}

TEST(TextFile, AReadOnlyFolderLetsItsWritableFileBeRewrittenButTakesNoNewFile)
{
    LogicEnv env;
    // Two bytes longer than what replaces it, 13 against 11, so a rewrite in place that did not
    // cut the file would leave old bytes at its end.
    env.WriteFile("mine.txt", "old old old\r\n");
    env.WriteFile("locked.txt", "kept\r\n");
    // Under root this block runs in a child process, so its checks stand inside the block and
    // nothing is carried out in variables.
    RunAsOrdinaryUser(env.Folder(), [&] {
        SetMode(env.PathOf("locked.txt"), 0400);
        // Without the write bit no entry can be created or renamed in the folder, so mine.txt can
        // be changed only in place.
        SetMode(env.Folder(), 0500);
        // Confirms the precondition first: in a writable folder the checks below would prove
        // nothing.
        ASSERT_NE(::access(QFile::encodeName(env.Folder()).constData(), W_OK), 0)
            << "the folder is writable";

        EXPECT_TRUE(WriteTextLines(U(env.PathOf("mine.txt")), {u"三角形", u"x"}).ok());
        EXPECT_EQ(env.ReadFile("mine.txt"), QByteArray("\x8e\x4f\x8a\x70\x8c\x60\r\nx\r\n"));

        const FileError fresh = WriteTextLines(U(env.PathOf("new.txt")), {u"x"});
        EXPECT_EQ(fresh.kind, FileErrorKind::PermissionDenied);
        EXPECT_EQ(fresh.number, 70);
        EXPECT_FALSE(QFile::exists(env.PathOf("new.txt")));

        // The file's own mode 0400 refuses the write in place, with the same number as a refused
        // new file.
        EXPECT_EQ(WriteTextLines(U(env.PathOf("locked.txt")), {u"x"}).number, 70);
        EXPECT_EQ(env.ReadFile("locked.txt"), QByteArray("kept\r\n"));
        // Gives the write permission back, which the removal of the temporary folder needs.
        SetMode(env.Folder(), 0700);
    });
}

TEST(FileError, TableGivesTheClassicNumbers)
{
    EXPECT_EQ(MakeFileError(FileErrorKind::FileMissing).number, 53);
    EXPECT_EQ(MakeFileError(FileErrorKind::FolderMissing).number, 76);
    EXPECT_EQ(MakeFileError(FileErrorKind::MediumNotReady).number, 71);
    EXPECT_EQ(MakeFileError(FileErrorKind::DeviceMissing).number, 68);
    EXPECT_EQ(MakeFileError(FileErrorKind::InvalidName).number, 52);
    EXPECT_EQ(FileErrorFromErrno(ENOSPC).number, 61);
    EXPECT_EQ(FileErrorFromErrno(EACCES).number, 70);
    EXPECT_EQ(FileErrorFromErrno(EROFS).number, 70);
    EXPECT_EQ(FileErrorFromErrno(EISDIR).number, 75);
    EXPECT_EQ(FileErrorFromErrno(EIO).number, 57);
    EXPECT_EQ(FileErrorFromErrno(ENAMETOOLONG).kind, FileErrorKind::InvalidName);
    // A system error without an entry of its own becomes 1000 plus its errno, which keeps it apart
    // from the numbers above.
    EXPECT_EQ(FileErrorFromErrno(EXDEV).number, 1000 + EXDEV);
}

} // namespace
