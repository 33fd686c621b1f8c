/*
 * Checks the splitting and encoding of text lines on plain byte strings, then the reading and
 * writing of whole files through a MemoryStore. Because the store is a map, a test can plant exact
 * bytes or look at what was written without touching a disk.
 */
#include "platform/text_file.h"
#include "support/core_env.h"
#include "support/memory_store.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One input with the lines expected from it; the views point into string literals, which outlive
// the tests.
struct SplitRow {
    const char* name;
    std::string_view bytes;
    std::vector<std::string_view> lines;
};

// Failures show the row's name in place of a dump of its bytes.
void PrintTo(const SplitRow& row, std::ostream* os) { *os << row.name; }

class SplitLines : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitLines, EndEachLineAtCrLfOrALoneLf)
{
    EXPECT_EQ(SplitRawLines(GetParam().bytes), GetParam().lines);
}

// A CR is dropped before an LF or as the very last byte; elsewhere it belongs to the line, so
// "a\rb" stays whole. A lone CR therefore still makes one empty line.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitLines,
    ::testing::Values(SplitRow{"nothing", "", {}}, SplitRow{"one_line_without_end", "a", {"a"}},
                      SplitRow{"crlf_at_the_end_starts_no_line", "a\r\n", {"a"}},
                      SplitRow{"lf_at_the_end_starts_no_line", "a\n", {"a"}},
                      SplitRow{"last_line_without_end", "a\r\nb", {"a", "b"}},
                      SplitRow{"lone_cr_at_the_very_end", "a\r\nb\r", {"a", "b"}},
                      SplitRow{"empty_lines_kept", "\r\n\r\na\n\n", {"", "", "a", ""}},
                      SplitRow{"cr_inside_a_line_kept", "a\rb\r\n\rc", {"a\rb", "\rc"}},
                      SplitRow{"only_a_cr", "\r", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeTextLines, WritesEveryLineInTheCodePageWithCrLf)
{
    // The old content shows that the result replaces data and is not appended to it.
    std::string data = "left over";
    ASSERT_TRUE(EncodeTextLines({u"三角形", u"", u" 1, 2, 0"}, data));
    EXPECT_EQ(data, "\x8e\x4f\x8a\x70\x8c\x60\r\n\r\n 1, 2, 0\r\n");
    ASSERT_TRUE(EncodeTextLines({}, data));
    EXPECT_EQ(data, "");
    // A character the code page lacks in any line refuses the whole text.
    EXPECT_FALSE(EncodeTextLines({u"a", u"\u00a2", u"b"}, data));
}

TEST(TextFile, ReadsAndWritesThroughTheStore)
{
    CoreEnv env;
    std::string data = "left over";
    // With no store installed the read fails, yet data is emptied, so a caller cannot mistake old
    // bytes for the file's.
    EXPECT_EQ(ReadFileBytes(u"a.txt", data).kind, FileErrorKind::DeviceMissing)
        << "no store installed";
    EXPECT_EQ(data, "");

    MemoryStore store;
    ASSERT_TRUE(WriteTextLines(u"a.txt", {u"三", u"ok"}).ok());
    EXPECT_EQ(store.files[u"a.txt"], "\x8e\x4f\r\nok\r\n");
    // The text cannot be encoded, and the refusal comes before the store is written, so not even
    // an empty b.txt appears.
    EXPECT_EQ(WriteTextLines(u"b.txt", {u"\u00a2"}).kind, FileErrorKind::BadData);
    EXPECT_EQ(store.files.count(u"b.txt"), 0u) << "nothing written";

    // 0x81 opens a two-byte character whose second byte is missing; raw reading hands it on
    // undecoded.
    store.files[u"c.txt"] = "one\r\n\x81\ntwo";
    std::vector<std::string> lines{"left over"};
    ASSERT_TRUE(ReadRawLines(u"c.txt", lines).ok());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "\x81", "two"}));
    // A failed read also clears the lines left from the read before.
    EXPECT_EQ(ReadRawLines(u"none.txt", lines).kind, FileErrorKind::FileMissing);
    EXPECT_TRUE(lines.empty());
}

} // namespace
