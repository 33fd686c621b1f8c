/*
 * Checks how a figure is read from bytes and written back as text: one wire line, then a label
 * line and a coordinate line for each vertex. Reading fills the global wire, vertex table and
 * count together with their saved copy, or leaves both as they were and shows one message. A read
 * that drops vertices beyond the 45th still succeeds, and its notice waits for
 * ShowVerticesLeftOut. Writing goes to a MemoryStore, so the tests compare the stored bytes
 * directly and can read them back.
 */
#include "model/figure.h"
#include "model/figure_file.h"
#include "platform/text_file.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/memory_store.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The display mode the figure read fits; 0 until a read succeeds.
struct SelectedMode {
    int dim = 0;
    // Call this after the read: FigureIsFlat looks at the current figure, which a failed read
    // leaves at the earlier one, so a false result must not choose a mode.
    void Read(bool ok)
    {
        if (ok) dim = FigureIsFlat() ? 2 : 3;
    }
};

// "A-B" and n label and coordinate lines, vertex i at (i, 0, 0), then the rest.
std::string Pairs(int n, const std::string& rest = "")
{
    // Pairs(2) gives A-B, L, " 0, 0, 0", L, " 1, 0, 0", each with its CR LF. The x value equals
    // the index, so a test can tell which vertex was kept last.
    std::string text = "A-B\r\n";
    for (int i = 0; i < n; ++i) text += "L\r\n " + std::to_string(i) + ", 0, 0\r\n";
    return text + rest;
}

const char* const kTooMany = "頂点が 45 個を超えているため、46 個目からは読み込みませんでした。";

struct ReadRow {
    const char* name;
    std::string bytes;
    const char* wire;
    std::vector<Zahyo> vertices; // the last of them when there are 45
    int count;
    int dim;
    // Null means that no message box may appear, neither while reading nor from
    // ShowVerticesLeftOut.
    const char* message = nullptr;
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class ReadableBytes : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadableBytes, BecomeTheCommittedFigureInTheModeThatFits)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SelectedMode mode;
    const ReadRow& r = GetParam();
    const bool ok = ReadFigureBytes(u"f.usd", r.bytes);
    mode.Read(ok);
    ASSERT_TRUE(ok);
    ShowVerticesLeftOut();
    EXPECT_EQ(ToUtf8(gWire), r.wire);
    ASSERT_EQ(gChoutenCount, r.count);
    // Lines the expected vertices up with the end of the table. With 45 read and one listed, first
    // is 44; when the row lists them all it is 0.
    const int first = r.count - static_cast<int>(r.vertices.size());
    for (std::size_t i = 0; i < r.vertices.size(); ++i) {
        const Zahyo& v = gChouten[first + static_cast<int>(i)];
        EXPECT_FLOAT_EQ(v.x, r.vertices[i].x) << "vertex " << first + i;
        EXPECT_FLOAT_EQ(v.y, r.vertices[i].y) << "vertex " << first + i;
        EXPECT_FLOAT_EQ(v.z, r.vertices[i].z) << "vertex " << first + i;
    }
    // A successful read sets the saved copy to the same figure as the current one.
    EXPECT_EQ(SavedFigure(), CurrentFigure());
    EXPECT_EQ(mode.dim, r.dim);
    EXPECT_EQ(boxes.Texts(), r.message ? std::vector<std::u16string>{FromUtf8(r.message)}
                                       : std::vector<std::u16string>{});
}

// Blanks and tabs around a number are skipped, and the last line needs no line end. A z of -1E-05
// is enough to make a figure solid, so flatness allows no tolerance of that size. A label may hold
// bytes the code page does not know, since its text is not used. After 45 pairs a lone label line
// is ignored silently, while a full 46th pair brings the message.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableBytes,
    ::testing::Values(
        ReadRow{"flat_with_blanks_and_tabs",
                "A-B\nA\n 1,\t2 , 0\nB\n .8,-2.5, 0\n",
                "A-B",
                {{1, 2, 0}, {.8f, -2.5f, 0}},
                2,
                2},
        ReadRow{"solid_without_a_last_line_end",
                "A-B\r\nA\r\n 1, 2, 0\r\nB\r\n 0, 0,-1E-05",
                "A-B",
                {{1, 2, 0}, {0, 0, -1e-5f}},
                2,
                3},
        ReadRow{"only_a_wire", "A-B-A\r\n", "A-B-A", {}, 0, 2},
        ReadRow{"wire_in_the_code_page",
                "\x8e\x4f\x8a\x70\r\n\x81\x20\r\n 3, 4, 5\r\n",
                "三角",
                {{3, 4, 5}},
                1,
                3},
        ReadRow{"exactly_45_pairs", Pairs(45), "A-B", {{44, 0, 0}}, 45, 2},
        ReadRow{"a_lone_line_after_45_pairs", Pairs(45, "L\r\n"), "A-B", {{44, 0, 0}}, 45, 2},
        ReadRow{"forty_six_pairs", Pairs(46), "A-B", {{44, 0, 0}}, 45, 2, kTooMany}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedRow {
    const char* name;
    std::string bytes;
};

void PrintTo(const DamagedRow& row, std::ostream* os) { *os << row.name; }

class DamagedBytes : public ::testing::TestWithParam<DamagedRow> {};

TEST_P(DamagedBytes, NameThePathAndChangeNothing)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SelectedMode mode;
    SetFigure({{1, 1}, {2, 1}, {2, 2}}, "A-B-C-A");
    // Makes the current figure differ from its saved copy, so a failed read that copied one over
    // the other would be noticed.
    gChouten[0].x = 7; // moved since it was read
    const Figure current = CurrentFigure(), saved = SavedFigure();
    const bool ok = ReadFigureBytes(u"bad.usd", GetParam().bytes);
    mode.Read(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(ToUtf8(boxes.Boxes()[0].text), "bad.usdのデータ構造が異常です。");
    EXPECT_EQ(ToUtf8(boxes.Boxes()[0].title), "確認");
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(CurrentFigure(), current);
    EXPECT_EQ(SavedFigure(), saved);
    EXPECT_EQ(mode.dim, 0);
}

// An empty line after a vertex counts as a label, and a label without coordinates is damage while
// the table has room: after 44 pairs a lone L is refused, though after 45 it is ignored. A
// coordinate line needs exactly three filled fields. Undecodable bytes are refused in the wire and
// in a coordinate line, unlike in a label. The last row would be a valid figure but for its
// length, as the padding alone reaches kMaxTextFileBytes.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedBytes,
    ::testing::Values(
        DamagedRow{"nothing", ""},
        DamagedRow{"label_without_coordinates", "A-B\r\nA\r\n 1, 2, 0\r\nB\r\n"},
        DamagedRow{"empty_line_after_the_last_vertex", "A-B\r\nA\r\n 1, 2, 0\r\n\r\n"},
        DamagedRow{"two_fields", "A-B\r\nA\r\n 1, 2\r\n"},
        DamagedRow{"four_fields", "A-B\r\nA\r\n 1, 2, 3, 4\r\n"},
        DamagedRow{"an_empty_field", "A-B\r\nA\r\n 1,, 3\r\n"},
        DamagedRow{"bad_bytes_in_the_wire", "A-\x81\r\nA\r\n 1, 2, 0\r\n"},
        DamagedRow{"bad_bytes_in_a_coordinate_line", "A-B\r\nA\r\n 1, 2, 0\x81\r\n"},
        DamagedRow{"forty_fifth_pair_cut", Pairs(44, "L\r\n")},
        DamagedRow{"prolonged_sound_mark_as_a_sign", "A-B\r\nA\r\n\x81\x5b\x33, 0, 0\r\n"},
        // A file from elsewhere is held to the size LOAD reads.
        DamagedRow{"more_than_the_readers_take",
                   "A-B\r\nA\r\n 1, 2, 0" + std::string(kMaxTextFileBytes, ' ') + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureFile, WritesTheWireThenALetterAndCoordinateLinePerVertex)
{
    CoreEnv env;
    SetFigure({{1, -2.5f, .5f}, {0, 0, 3}}, "A-B");
    // A number that is not negative has a blank where the sign would stand, and .5 has no leading
    // zero. The labels are letters given by position.
    EXPECT_EQ(FigureFileLines(),
              (std::vector<std::u16string>{u"A-B", u"A", u" 1,-2.5, .5", u"B", u" 0, 0, 3"}));
    // The lines stop at the end of the table even when the count runs past it: 46 still gives 1 +
    // 2 * 45 = 91 lines.
    gChoutenCount = MAXCHOUTEN + 1;
    EXPECT_EQ(FigureFileLines().size(), 1u + 2 * MAXCHOUTEN);
}

// Values of at most seven significant digits are written exactly as they are held.
TEST(FigureFile, ASavedFigureReadsBackAsItWasHeld)
{
    CoreEnv env;
    MemoryStore store;
    ScriptedMessageBoxes boxes;
    SelectedMode mode;
    SetFigure({{.1f, -7.3e-5f, 0}, {1e6f, 3.333333f, 2}, {-2.5e-30f, 12345.67f, -1}}, "A-B-C-A");
    const Figure written = CurrentFigure();
    ASSERT_TRUE(WriteFigureFile(u"f.usd"));
    std::string expected;
    ASSERT_TRUE(EncodeTextLines(FigureFileLines(), expected));
    EXPECT_EQ(store.files[u"f.usd"], expected);
    // Puts another figure in place, so values left over from before the save cannot pass for
    // values read back.
    SetFigure({{9, 9}}, "A");
    const bool ok = ReadFigureFile(u"f.usd");
    mode.Read(ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(CurrentFigure().count, written.count);
    for (int i = 0; i < written.count; ++i) {
        // Compared exactly and not within a tolerance, because seven significant digits bring back
        // the same float.
        EXPECT_EQ(gChouten[i].x, written.vertices[i].x) << i;
        EXPECT_EQ(gChouten[i].y, written.vertices[i].y) << i;
        EXPECT_EQ(gChouten[i].z, written.vertices[i].z) << i;
    }
    EXPECT_EQ(mode.dim, 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The check before saving looks at the table only, as the lines written do.
TEST(FigureFile, ACountBeyondTheTableSavesTheWholeTable)
{
    CoreEnv env;
    MemoryStore store;
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 2, 3}}, "A");
    // Fills the slots SetFigure did not set with finite values, since with the count past the end
    // the check before saving covers the whole table.
    for (int i = 0; i < MAXCHOUTEN; ++i) gChouten[i] = {static_cast<float>(i), 0, 0};
    gChoutenCount = MAXCHOUTEN + 1;
    ASSERT_TRUE(WriteFigureFile(u"f.usd"));
    EXPECT_EQ(SplitRawLines(store.files[u"f.usd"]).size(), 1u + 2 * MAXCHOUTEN);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The bytes a download gets are the file SAVE writes; what SAVE refuses gives no bytes.
TEST(FigureFile, TheBytesOfTheFileSaveWrites)
{
    CoreEnv env;
    MemoryStore store;
    ScriptedMessageBoxes boxes;
    SetFigure({{1, -2.5f}, {0, 0, 3}}, "A-B");
    // Sets the wire directly, as the bytes expected below show it written in the code page and not
    // as UTF-8.
    gWire = u"三角-B";
    std::string data;
    ASSERT_TRUE(FigureFileBytes(data));
    EXPECT_EQ(data, "\x8e\x4f\x8a\x70-B\r\nA\r\n 1,-2.5, 0\r\nB\r\n 0, 0, 3\r\n");
    ASSERT_TRUE(WriteFigureFile(u"f.usd"));
    EXPECT_EQ(store.files[u"f.usd"], data);

    const struct {
        const char* name;
        std::u16string wire;
        float z;
        const char* message;
    } refused[] = {
        {"not_finite", u"A-B", std::numeric_limits<float>::infinity(),
         "座標が大きすぎるか数値ではないため、保存できません。"},
        {"outside_the_code_page", u"A-B\U0001F600", 0, " 62書き込みエラーです"},
    };
    for (const auto& r : refused) {
        // Each case counts its own messages, so the box left by the case before has to go first.
        boxes.Clear();
        gWire = r.wire;
        // The second row's 0 also removes the infinity the first row left, so its refusal can come
        // from the wire alone.
        gChouten[1].z = r.z;
        data = "old";
        EXPECT_FALSE(FigureFileBytes(data)) << r.name;
        ASSERT_EQ(boxes.Texts().size(), 1u) << r.name;
        EXPECT_EQ(ToUtf8(boxes.Texts()[0]), r.message) << r.name;
    }
}

TEST(FigureFile, AFigureOutsideSinglePrecisionIsNotSaved)
{
    CoreEnv env;
    MemoryStore store;
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 2, 3}, {4, 5, 6}}, "A-B");
    gChouten[1].z = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(WriteFigureFile(u"f.usd"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{DamagedNumberMessage(u"保存")});
    EXPECT_EQ(ToUtf8(DamagedNumberMessage(u"保存")),
              "座標が大きすぎるか数値ではないため、保存できません。");
    // The refusal comes before anything reaches the store, so not even an empty file appears.
    EXPECT_TRUE(store.files.empty());
}

} // namespace
