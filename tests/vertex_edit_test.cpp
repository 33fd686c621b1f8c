// The editor's operations over its boxes, as both front ends' editors run them: what the figure
// becomes, which entry is chosen and what the boxes show.
#include "program/vertex_edit.h"

#include "model/figure.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the vertex editor's operations on a small known figure and checks both the figure and the
// boxes that come back. The figure lives in globals (gChouten, gChoutenCount, gWire), while the
// boxes are a plain value passed in and returned. Diagonal fills the globals, Chosen builds the
// boxes as they stand before an operation, the operation runs, and Entries reads the list back as
// text. A table covers choosing, appending, inserting and deleting; separate tests cover opening,
// clearing, committing and cancelling. CoreEnv is set up first in each test, before the globals
// are written.
std::vector<std::string> Entries()
{
    std::vector<std::string> entries;
    for (int i = 0; i < gChoutenCount; ++i) entries.push_back(ToUtf8(VertexEntryText(i)));
    return entries;
}

// Vertex i at (i + 1, i + 1), wire "A-B-…" of n letters.
void Diagonal(int n)
{
    std::string wire;
    for (int i = 0; i < n; ++i) {
        gChouten[i] = {static_cast<float>(i + 1), static_cast<float>(i + 1), 0};
        // The dash goes before every letter but the first, so Diagonal(3) gives "A-B-C" over (1,
        // 1, 0), (2, 2, 0) and (3, 3, 0).
        if (i > 0) wire += '-';
        wire += static_cast<char>('A' + i);
    }
    gChoutenCount = static_cast<int16_t>(n);
    gWire = AsciiText(wire);
    CommitFigure();
}

// The boxes with row chosen (-1 none), x typed over its coordinate unless empty, and the wire box.
struct Typed {
    int row = -1;
    const char* x = "";
    // Five letters by default whatever the figure's count, so the row with a single vertex still
    // expects "A-B-C-D-E" back after its delete.
    const char* wire = "A-B-C-D-E";
};

EditorBoxes Chosen(const Typed& t)
{
    // Choosing comes before typing because it fills the coordinate boxes from the vertex; in the
    // other order the typed x would be lost.
    EditorBoxes b = ChooseVertex(EditorStart(), t.row);
    if (*t.x) b.x = FromUtf8(t.x);
    b.wire = FromUtf8(t.wire);
    return b;
}

struct OpRow {
    const char* name;
    int vertices; // Diagonal(vertices) before
    Typed in;
    std::function<EditorBoxes(EditorBoxes)> op;
    // Empty skips the comparison, as in the rows sized by MAXCHOUTEN.
    std::vector<std::string> entries;
    int row;
    const char* letter;
    const char* x;
    const char* wire;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the object's bytes.
void PrintTo(const OpRow& row, std::ostream* os) { *os << row.name; }

class EditorOps : public ::testing::TestWithParam<OpRow> {};

TEST_P(EditorOps, ChangeTheFigureAndChooseAsTheEditorShowsIt)
{
    CoreEnv env;
    // No answer is scripted: the operations in the table must run without asking, which the last
    // check confirms.
    ScriptedMessageBoxes boxes;
    const OpRow& r = GetParam();
    Diagonal(r.vertices);
    const EditorBoxes out = r.op(Chosen(r.in));
    if (!r.entries.empty()) { EXPECT_EQ(Entries(), r.entries); }
    EXPECT_EQ(out.row, r.row);
    EXPECT_EQ(ToUtf8(out.letter), r.letter);
    EXPECT_EQ(ToUtf8(out.x), r.x);
    EXPECT_EQ(ToUtf8(out.wire), r.wire);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Coordinates are padded to two characters, and a longer one such as "-.5" widens its entry.
const std::vector<std::string> kFive{"A( 1, 1, 0)", "B( 2, 2, 0)", "C( 3, 3, 0)", "D( 4, 4, 0)",
                                     "E( 5, 5, 0)"};

// Append stores the typed x first: "-.5" goes into B, then F is added at the origin and chosen.
// Insert puts the new vertex at the chosen row and later ones move up a letter, so the old C (3,
// 3, 0) becomes D. Either way the wire box gains the new last letter with no dash, "A-B-C-D-EF",
// even when the new vertex is C. With no room, append still assigns the 9 but adds nothing; insert
// already adds nothing with one place free. Delete drops what was typed: the 7 over A is gone and
// A shows 2, the old B.
INSTANTIATE_TEST_SUITE_P(
    Table, EditorOps,
    ::testing::Values(OpRow{"choose_shows_the_vertex", 5, Typed{-1},
                            [](EditorBoxes b) { return ChooseVertex(b, 1); }, kFive, 1, "B", "2",
                            "A-B-C-D-E"},
                      OpRow{"choose_outside_the_list_changes_nothing", 5, Typed{-1},
                            [](EditorBoxes b) { return ChooseVertex(b, 5); }, kFive, -1, "", "",
                            "A-B-C-D-E"},
                      OpRow{"append_assigns_then_adds_and_chooses_the_new_one",
                            5,
                            Typed{1, "-.5"},
                            AppendInEditor,
                            {"A( 1, 1, 0)", "B(-.5, 2, 0)", "C( 3, 3, 0)", "D( 4, 4, 0)",
                             "E( 5, 5, 0)", "F( 0, 0, 0)"},
                            5,
                            "F",
                            "0",
                            "A-B-C-D-EF"},
                      OpRow{"append_at_capacity_only_assigns",
                            MAXCHOUTEN,
                            Typed{0, "9"},
                            AppendInEditor,
                            {},
                            0,
                            "A",
                            "9",
                            "A-B-C-D-E"},
                      OpRow{"insert_before_the_chosen_one",
                            5,
                            Typed{2},
                            InsertInEditor,
                            {"A( 1, 1, 0)", "B( 2, 2, 0)", "C( 0, 0, 0)", "D( 3, 3, 0)",
                             "E( 4, 4, 0)", "F( 5, 5, 0)"},
                            2,
                            "C",
                            "0",
                            "A-B-C-D-EF"},
                      OpRow{"insert_without_a_choice_goes_before_A",
                            2,
                            Typed{-1, "", "A-B"},
                            InsertInEditor,
                            {"A( 0, 0, 0)", "B( 1, 1, 0)", "C( 2, 2, 0)"},
                            0,
                            "A",
                            "0",
                            "A-BC"},
                      OpRow{"insert_with_one_place_free_is_silent",
                            MAXCHOUTEN - 1,
                            Typed{3},
                            InsertInEditor,
                            {},
                            3,
                            "D",
                            "4",
                            "A-B-C-D-E"},
                      OpRow{"delete_chooses_the_one_before",
                            5,
                            Typed{2},
                            DeleteInEditor,
                            {"A( 1, 1, 0)", "B( 2, 2, 0)", "C( 4, 4, 0)", "D( 5, 5, 0)"},
                            1,
                            "B",
                            "2",
                            "A-B-C-D-E"},
                      OpRow{"delete_of_A_chooses_A",
                            3,
                            Typed{0, "7"},
                            DeleteInEditor,
                            {"A( 2, 2, 0)", "B( 3, 3, 0)"},
                            0,
                            "A",
                            "2",
                            "A-B-C-D-E"},
                      OpRow{"delete_of_the_only_vertex_empties_the_boxes",
                            1,
                            Typed{0},
                            DeleteInEditor,
                            {},
                            -1,
                            "",
                            "",
                            "A-B-C-D-E"},
                      OpRow{"delete_without_a_choice_does_nothing", 5, Typed{-1, "7"},
                            DeleteInEditor, kFive, -1, "", "7", "A-B-C-D-E"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Editor, OpensOnTheFiguresWireWithNothingChosen)
{
    CoreEnv env;
    Diagonal(3);
    const EditorBoxes b = EditorStart();
    EXPECT_EQ(b.row, -1);
    EXPECT_EQ(b.wire, u"A-B-C");
    EXPECT_EQ(b.x, u"");
}

TEST(Editor, ClearAsksAndOnlyYesEmptiesTheFigure)
{
    CoreEnv env;
    Diagonal(4);
    ScriptedMessageBoxes boxes;
    // Answers are used in order: No for the first call, Yes for the second.
    boxes.Then(MsgAnswer::No).Then(MsgAnswer::Yes);
    const EditorBoxes chosen = Chosen({1});
    EXPECT_EQ(ClearInEditor(chosen), chosen);
    EXPECT_EQ(gChoutenCount, 4);
    const EditorBoxes cleared = ClearInEditor(chosen);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(ToUtf8(boxes.Boxes()[0].text), "クリアしてもいいですか。");
    EXPECT_EQ(ToUtf8(boxes.Boxes()[0].title), "確認");
    EXPECT_EQ(boxes.Boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.Boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(gChoutenCount, 0);
    // After clearing, the wire box holds "@" rather than an empty text.
    EXPECT_EQ(cleared, (EditorBoxes{-1, u"", u"", u"", u"", u"@"}));
}

TEST(Editor, CommitAssignsAndMakesTheBoxesWireAndTheFigureTheSavedCopy)
{
    CoreEnv env;
    Diagonal(3);
    // The 2 is full-width and the rest ASCII, so this also covers reading mixed widths: x becomes
    // 2.5.
    const EditorBoxes b = Chosen({2, "２.5", "A-C"});
    CommitEditor(b);
    EXPECT_EQ(gWireSave, u"A-C");
    EXPECT_EQ(gChoutenSave[2].x, 2.5f);
    EXPECT_EQ(SavedFigure(), CurrentFigure());
}

// The figure read, then moved: キャンセル goes back to the moved figure the editor opened on,
// every vertex and the entries past the count too, and leaves the saved copy alone.
TEST(Editor, CancelPutsBackTheFigureItOpenedOnNotTheSavedCopy)
{
    CoreEnv env;
    Diagonal(3);
    const Figure saved = SavedFigure();
    // Changed without a commit, so the current figure and the saved copy differ and the test can
    // tell which one comes back.
    gChouten[2] = {7, -2, 0};
    gWire = u"A-C";
    const Figure opened = CurrentFigure();
    ASSERT_NE(opened, saved);
    EditorBoxes b = AppendInEditor(Chosen({0, "9", "A-C-D"}));
    // Chosen starts from the figure as the append left it; the count goes from 4 back to 3 here,
    // and to 0 after the clear.
    b = DeleteInEditor(Chosen({1}));
    ScriptedMessageBoxes boxes;
    boxes.Then(MsgAnswer::Yes);
    ClearInEditor(b);
    CancelEditor(opened);
    EXPECT_EQ(CurrentFigure(), opened);
    EXPECT_EQ(SavedFigure(), saved);
}

} // namespace
