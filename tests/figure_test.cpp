/*
 * Checks the figure kept in shared globals: the current vertices, count and wire, and a saved copy
 * of them. CommitFigure copies current to saved and RevertFigure copies it back, while
 * RevertVertices restores coordinates alone. Figure objects serve as snapshots of either side, and
 * counts or letter positions outside the table are held to its limits.
 */
#include "model/figure.h"

#include "support/core_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(Figure, CommitAndRevertCopyTheRightParts)
{
    CoreEnv env;
    // This fills the saved copy as well, so the reverts below have something to restore without a
    // CommitFigure.
    SetFigure({{1, 2, 3}, {4, 5, 6}}, "A-B");
    gChouten[0] = {9, 9, 9};
    gChoutenCount = 1;
    gWire = std::u16string(u"A");
    // The coordinates return to 1, 2, 3, but the shortened count and wire stay until RevertFigure.
    RevertVertices();
    EXPECT_EQ(gChouten[0].x, 1);
    EXPECT_EQ(gChoutenCount, 1);
    EXPECT_EQ(gWire, std::u16string(u"A"));
    RevertFigure();
    EXPECT_EQ(gChoutenCount, 2);
    EXPECT_EQ(gWire, std::u16string(u"A-B"));
    EXPECT_EQ(gChouten[1].z, 6);
}

// Letters follow character codes from 'A': 65 + 26 is 91, '[', and 65 + 44 is 109, 'm'.
TEST(Figure, VertexLettersRunPastZ)
{
    EXPECT_EQ(VertexLetter(0), u'A');
    EXPECT_EQ(VertexLetter(25), u'Z');
    EXPECT_EQ(VertexLetter(26), u'[');
    EXPECT_EQ(VertexLetter(27), u'\\');
    EXPECT_EQ(VertexLetter(31), u'`');
    EXPECT_EQ(VertexLetter(44), u'm');
}

Figure SmallFigure()
{
    Figure f;
    f.vertices[0] = {1, 2, 3};
    f.vertices[1] = {4, 5, 6};
    f.count = 2;
    f.wire = u"A-B";
    return f;
}

struct ChangeRow {
    const char* name;
    std::function<void(Figure&)> change;
};

void PrintTo(const ChangeRow& row, std::ostream* os) { *os << row.name; }

class FigureEquality : public ::testing::TestWithParam<ChangeRow> {};

// A snapshot compares bit for bit: the whole table, the count and the wire.
TEST_P(FigureEquality, NoticesEveryChange)
{
    const Figure a = SmallFigure();
    Figure b = a;
    // Equality is shown first, so the difference found afterwards can come only from the row's
    // change.
    EXPECT_EQ(a, b);
    GetParam().change(b);
    EXPECT_FALSE(a == b);
}

// -0.0f equals 0.0f as a number and differs only in its sign bit, so that row fails under a plain
// float comparison. Entry 44 lies far beyond the count of 2 and must still matter.
INSTANTIATE_TEST_SUITE_P(
    Table, FigureEquality,
    ::testing::Values(ChangeRow{"vertex", [](Figure& f) { f.vertices[1].y = 5.5f; }},
                      ChangeRow{"negative_zero", [](Figure& f) { f.vertices[2].x = -0.0f; }},
                      ChangeRow{"beyond_the_count", [](Figure& f) { f.vertices[44].z = 1; }},
                      ChangeRow{"count", [](Figure& f) { f.count = 1; }},
                      ChangeRow{"wire", [](Figure& f) { f.wire = u"B-A"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Figure, TheCurrentAndTheSavedFigureAreSetApart)
{
    CoreEnv env;
    Figure saved = SmallFigure();
    // Differs from the saved figure in vertices, count and wire, so a setter that wrote to the
    // wrong side would show.
    Figure current = SmallFigure();
    current.vertices[0].x = 9;
    current.count = 1;
    current.wire = u"A";
    SetSavedFigure(saved);
    SetCurrentFigure(current);
    EXPECT_EQ(SavedFigure(), saved);
    EXPECT_EQ(CurrentFigure(), current);
    RevertFigure();
    EXPECT_EQ(CurrentFigure(), saved);
}

TEST(Figure, CountsBeyondTheTableAreHeldToIt)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}}, "A");
    // The oversized count is put in directly. Reading and committing both cut it to MAXCHOUTEN,
    // and a negative saved count comes back as 0.
    gChoutenCount = MAXCHOUTEN + 5;
    EXPECT_EQ(VerticesInUse(), MAXCHOUTEN);
    CommitFigure();
    EXPECT_EQ(gChoutenCountSave, MAXCHOUTEN);
    gChoutenCountSave = -3;
    RevertFigure();
    EXPECT_EQ(gChoutenCount, 0);
    EXPECT_EQ(VertexLetter(MAXCHOUTEN), u'm') << "the last letter";
    EXPECT_EQ(VertexLetter(-1), u'A');
}

TEST(Figure, StartsEmptyWithEveryEntryZero)
{
    // Filled first so that StartFigureState has something to clear on both sides.
    SetFigure({{1, 2, 3}, {4, 5, 6}}, "A-B");
    StartFigureState();
    EXPECT_EQ(CurrentFigure(), Figure{});
    EXPECT_EQ(SavedFigure(), Figure{});
}

} // namespace
