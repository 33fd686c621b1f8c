/*
 * Checks how a figure index is split, decoded and loaded, with the files held in a memory store.
 * Each record's title goes to a callback, while its base name goes into gZukeiFile at the same
 * position. LoadSelectedFigure later turns that position into a file to read, so the index must be
 * loaded first. The figure read ends up in the shared vertex table.
 */
#include "model/figure.h"
#include "model/figure_index.h"
#include "platform/program_folder.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/memory_store.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordRow {
    const char* name;
    const char16_t* record;
    const char* title;
    const char* baseName;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const RecordRow& row, std::ostream* os) { *os << row.name; }

class IndexRecord : public ::testing::TestWithParam<RecordRow> {};

TEST_P(IndexRecord, SplitsIntoTitleAndBaseName)
{
    // Both start filled, so a part missing from the record must be emptied: "only" has to turn
    // "over" into an empty base name.
    std::u16string title = u"left", base = u"over";
    SplitIndexRecord(GetParam().record, title, base);
    EXPECT_EQ(ToUtf8(title), GetParam().title);
    EXPECT_EQ(ToUtf8(base), GetParam().baseName);
}

// Spaces and tabs around a field go, but full-width blanks and blanks inside quotes stay. A comma
// inside quotes does not split, so an unclosed quote takes the whole rest and leaves the base name
// empty.
INSTANTIATE_TEST_SUITE_P(
    Table, IndexRecord,
    ::testing::Values(
        RecordRow{"plain", u"家,house", "家", "house"},
        RecordRow{"blanks_and_tabs_trimmed", u" \t家 屋 \t,\t house \t", "家 屋", "house"},
        RecordRow{"full_width_blanks_kept", u"　円　 ,circle", "　円　", "circle"},
        RecordRow{"quoted_with_a_comma", u"\"三角形, 直角\",  tri", "三角形, 直角", "tri"},
        RecordRow{"quoted_after_blanks", u"  \" a \",b", " a ", "b"},
        RecordRow{"blanks_between_quote_and_comma", u"\"a\"  , c", "a", "c"},
        RecordRow{"quoted_base_name", u"家,\"house\"", "家", "house"},
        RecordRow{"unclosed_quote", u"\"abc, d", "abc, d", ""},
        RecordRow{"only_a_title", u"only", "only", ""}, RecordRow{"nothing", u"", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureIndexBytes, SkipBlankLinesAndKeepTwentyRecords)
{
    CoreEnv env;
    std::vector<std::string> titles;
    const auto add = [&](const std::u16string& t) { titles.push_back(ToUtf8(t)); };
    // The last record has no line break and still counts.
    EXPECT_TRUE(ReadFigureIndexBytes("a,fa\r\n\r\n \t \r\nb,fb", add));
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ToUtf8(gZukeiFile[1]), "fb") << "a blank line takes no entry";

    std::string text;
    // Makes t0 to t20, one record more than the table holds.
    for (int i = 0; i < 21; ++i) {
        const std::string n = std::to_string(i);
        text += 't' + n + ",f" + n + '\n';
    }
    titles.clear();
    // 0x81 opens a two-byte Shift_JIS character and the carriage return cannot complete it. The
    // result is still true because reading stops at the full table, before that line.
    EXPECT_TRUE(ReadFigureIndexBytes(text + "\x81\r\n", add)) << "records beyond are not decoded";
    ASSERT_EQ(titles.size(), static_cast<std::size_t>(MAXZUKEI));
    EXPECT_EQ(titles.back(), "t19");
    EXPECT_EQ(ToUtf8(gZukeiFile[MAXZUKEI - 1]), "f19");

    titles.clear();
    // Here the bad record comes within the limit: "a" is already delivered and stays, and "c" is
    // never reached.
    EXPECT_FALSE(ReadFigureIndexBytes("a,a\r\n\x81\r\nc,c\r\n", add));
    EXPECT_EQ(titles, std::vector<std::string>{"a"});
}

TEST(FigureIndex, LoadsFromTheProgramFolderAndReadsTheChosenEntry)
{
    CoreEnv env;
    MemoryStore store;
    ScriptedMessageBoxes boxes;
    SetProgramFolder(u"/lib/tessaro");
    // The title is 三角 in Shift_JIS bytes, two for each character.
    store.files[u"/lib/tessaro/index.dat"] = "\x8e\x4f\x8a\x70,tri\r\n";
    // The wire comes first, then a letter line and a coordinate line for each vertex; the last
    // line needs no line break.
    store.files[u"/lib/tessaro/tri.dat"] =
        "A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 2, 0, 0\r\nC\r\n 0, 1, 0";
    std::vector<std::string> titles;
    LoadFigureIndex([&](const std::u16string& t) { titles.push_back(ToUtf8(t)); });
    EXPECT_EQ(titles, std::vector<std::string>{"三角"});
    ASSERT_TRUE(LoadSelectedFigure(0));
    EXPECT_EQ(gChoutenCount, 3);
    EXPECT_EQ(gChouten[1].x, 2);
    // Positions just outside the table at both ends fail, each with the message that names no
    // file.
    EXPECT_FALSE(LoadSelectedFigure(-1));
    EXPECT_FALSE(LoadSelectedFigure(MAXZUKEI));
    // With the store emptied, the index itself is missing: no title is added, and the third
    // message carries its full path.
    store.files.clear();
    LoadFigureIndex([&](const std::u16string& t) { titles.push_back(ToUtf8(t)); });
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::u16string>{u"ファイルがありません", u"ファイルがありません",
                                           u"ファイル/lib/tessaro/index.datがありません"}));
    SetProgramFolder({});
}

} // namespace
