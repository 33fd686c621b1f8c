/*
 * Checks the exercise sheet without a window, in three stages: the problems made from a figure,
 * the pages laid out from them, and the reading of the chooser's texts. Seeds are fixed, so each
 * run sees the same problems. Pages are examined as lists of drawing primitives, whose positions
 * and texts can be compared exactly, with the expected points computed by the layout's own cell
 * and picture functions. Tests that make a sheet hold a CoreEnv while they do so.
 */
#include "geometry/exercise_sheet.h"

#include "geometry/random_choice.h"
#include "model/figure.h"
#include "program/current_exercise_sheet.h"
#include "scene/exercise_sheet_pages.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A triangle on grid points, inside the sheet's plane.
Figure Triangle()
{
    Figure f;
    f.count = 3;
    // A right angle at A with legs 3 and 2: the sides all differ, so no turn or mirror lays the
    // triangle onto itself.
    f.vertices[0] = {1, 1, 0};
    f.vertices[1] = {4, 1, 0};
    f.vertices[2] = {1, 3, 0};
    f.wire = u"A-B-C-A";
    return f;
}

// Exact on purpose, without a tolerance: a coordinate such as 3.0000002, left by rounding in a
// turn, is not on the grid.
bool OnGrid(const Zahyo& v) { return v.x == std::round(v.x) && v.y == std::round(v.y) && v.z == 0; }

// Takes its numbers from the shared sequence that SeedChoices sets, and so moves that sequence on
// by n draws.
std::vector<int> Draws(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(ChooseBetween(0, 1000));
    return v;
}

// The texts of a page with their top-left points.
std::vector<DrawPrimitive> Texts(const PrimitiveList& page)
{
    // Keeps the order of drawing, which the tests rely on: the first text of a page is its header.
    std::vector<DrawPrimitive> out;
    page.ForEach([&out](const DrawPrimitive& p) {
        if (p.kind == DrawPrimitive::Kind::Text) out.push_back(p);
    });
    return out;
}

bool HasText(const PrimitiveList& page, std::u16string_view text)
{
    for (const DrawPrimitive& t : Texts(page))
        if (t.text == text) return true;
    return false;
}

bool Inside(const PixelBox& b, PixelPoint p)
{
    // Right and bottom edges are excluded, so a point on a shared border belongs to one cell only:
    // x = 397 is in the right column, not in the left one that spans 38 to 396.
    return p.x >= b.x && p.x < b.x + b.w && p.y >= b.y && p.y < b.y + b.h;
}

TEST(ExerciseSheet, TheSameSeedMakesTheSameSheetAndAnotherSeedAnother)
{
    CoreEnv env;
    const auto a = MakeExerciseSheet(Triangle(), ExerciseKind::Rotation, 6, 12);
    const auto b = MakeExerciseSheet(Triangle(), ExerciseKind::Rotation, 6, 12);
    const auto c = MakeExerciseSheet(Triangle(), ExerciseKind::Rotation, 6, 13);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*a, *b);
    // Only the problems are compared, since whole sheets would differ by their seeds alone.
    EXPECT_NE(a->problems, c->problems);
    EXPECT_EQ(ToUtf8(ExerciseSheetHeader(*a)), "練習問題プリント 回転移動 seed 12");
}

struct KindRow {
    const char* name;
    ExerciseKind kind;
    int count;
    std::size_t moves;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class ExerciseSheetKind : public ::testing::TestWithParam<KindRow> {};

// Each problem's target is the figure moved by its moves, on grid points inside the plane, its
// answer the moves' report lines; no two problems alike.
TEST_P(ExerciseSheetKind, HoldsCountProblemsOnTheGridWithTheirMovesAsAnswers)
{
    CoreEnv env;
    const KindRow& r = GetParam();
    const auto sheet = MakeExerciseSheet(Triangle(), r.kind, r.count, 3);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->problems.size(), static_cast<std::size_t>(r.count));
    for (std::size_t i = 0; i < sheet->problems.size(); ++i) {
        const SheetProblem& p = sheet->problems[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.figure, Triangle());
        ASSERT_EQ(p.moves.size(), r.moves);
        // Moves the original figure again from the stored moves, so target and moves cannot drift
        // apart.
        EXPECT_EQ(p.target.vertices, MovedBy(p.moves, Triangle().vertices, 3));
        EXPECT_NE(p.target.vertices, Triangle().vertices);
        for (int v = 0; v < 3; ++v) {
            EXPECT_TRUE(OnGrid(p.target.vertices[v]));
            EXPECT_TRUE(InsideSheetPlane(p.target.vertices[v]));
        }
        ASSERT_EQ(p.answers.size(), p.moves.size());
        for (std::size_t m = 0; m < p.moves.size(); ++m) {
            EXPECT_EQ(p.answers[m], Report(p.moves[m].AsMove(), ReportForm{true, false}));
            if (r.kind != ExerciseKind::Mixed) {
                // The single kinds have names of four UTF-16 units, such as 回転移動, and a report
                // line starts with the name of its move. Mixed is left out because its name is no
                // move's name.
                EXPECT_EQ(ExerciseKindName(r.kind), p.answers[m].substr(0, 4));
            }
        }
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(sheet->problems[j].moves, p.moves);
    }
}

// Twelve and one are the ends of the range of counts the chooser accepts; only the mixed kind has
// two moves a problem.
INSTANTIATE_TEST_SUITE_P(Table, ExerciseSheetKind,
                         ::testing::Values(KindRow{"translation", ExerciseKind::Translation, 6, 1},
                                           KindRow{"rotation", ExerciseKind::Rotation, 6, 1},
                                           KindRow{"reflection", ExerciseKind::Reflection, 12, 1},
                                           KindRow{"mixed", ExerciseKind::Mixed, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExerciseSheet, LeavesTheProgramsOwnSequenceWhereItWas)
{
    CoreEnv env;
    SeedChoices(5u);
    const std::vector<int> without = Draws(20);
    SeedChoices(5u);
    // Falls between the second seeding and its draws: if making the sheet used or reseeded the
    // shared sequence, the 20 numbers below would differ from those drawn without it.
    ASSERT_TRUE(MakeExerciseSheet(Triangle(), ExerciseKind::Mixed, 12, 99));
    EXPECT_EQ(Draws(20), without);
}

TEST(ExerciseSheet, IsNotMadeForNoFigureOrOneOutsideThePlane)
{
    CoreEnv env;
    EXPECT_FALSE(MakeExerciseSheet(Figure{}, ExerciseKind::Translation, 6, 1));
    Figure far = Triangle();
    // One vertex outside is enough to refuse the sheet; the other two stay inside.
    far.vertices[1].x = 9.5f;
    EXPECT_FALSE(MakeExerciseSheet(far, ExerciseKind::Translation, 6, 1));
}

TEST(ExerciseSheetPages, SixCellsAPageThenTheAnswersPage)
{
    // Cells run left to right, then down, two to a row: the second column starts at 38 + 359 =
    // 397, the third row at 72 + 2 * 337 = 746. Cell 6 takes the first box again, on the next
    // page.
    EXPECT_EQ(SheetCellOf(0), (SheetCell{0, {38, 72, 359, 337}}));
    EXPECT_EQ(SheetCellOf(1), (SheetCell{0, {397, 72, 359, 337}}));
    EXPECT_EQ(SheetCellOf(5), (SheetCell{0, {397, 746, 359, 337}}));
    EXPECT_EQ(SheetCellOf(6), (SheetCell{1, {38, 72, 359, 337}}));
    for (int i = 0; i < kSheetCellsPerPage; ++i) {
        const PixelBox b = SheetCellOf(i).box;
        EXPECT_LE(b.x + b.w, kSheetPageWidth - 38);
        EXPECT_LE(b.y + b.h, kSheetPageHeight - 38);
    }
    CoreEnv env;
    for (int count : {1, 6, 7, 12}) {
        const auto sheet = MakeExerciseSheet(Triangle(), ExerciseKind::Translation, count, 8);
        ASSERT_TRUE(sheet);
        // The integer division rounds up to full pages and the 1 is the answers page: 6 problems
        // give 11 / 6 + 1 = 2 pages, 7 give 12 / 6 + 1 = 3.
        EXPECT_EQ(ExerciseSheetPages(*sheet).size(), static_cast<std::size_t>((count + 5) / 6 + 1));
    }
}

// Every page is headed by the seed; each cell holds its number, the task and the blanks, the
// target's dashed grey edges and the figure's black ones; the last page holds the answers.
TEST(ExerciseSheetPages, PutEachProblemsDrawingAndTextsInItsCell)
{
    CoreEnv env;
    const auto sheet = MakeExerciseSheet(Triangle(), ExerciseKind::Rotation, 6, 12);
    ASSERT_TRUE(sheet);
    const std::vector<PrimitiveList> pages = ExerciseSheetPages(*sheet);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<DrawPrimitive> first = Texts(pages[0]);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ToUtf8(first[0].text), "練習問題プリント 回転移動 seed 12");
    EXPECT_EQ(first[0].a, (PixelPoint{38, 38}));
    EXPECT_EQ(ToUtf8(Texts(pages[1])[0].text), "練習問題プリント 回転移動 seed 12 こたえ");

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PixelBox cell = SheetCellOf(i).box;
        const SheetProblem& p = sheet->problems[i];
        std::vector<std::u16string> inCell;
        for (const DrawPrimitive& t : first)
            if (Inside(cell, t.a)) inCell.push_back(t.text);
        // The header at y = 38 lies above the first row at 72 and so falls in no cell. The exact
        // count also rules out further texts, such as vertex names, that start inside the cell.
        ASSERT_EQ(inCell.size(), 5u);
        EXPECT_EQ(inCell[0], SheetProblemNumber(i));
        EXPECT_EQ(inCell[1], p.task);
        EXPECT_EQ(inCell[2], kSheetBlankKind);
        EXPECT_EQ(inCell[3], kSheetBlankWhere);
        EXPECT_EQ(inCell[4], kSheetBlankAngle);

        const PixelBox pic = SheetPictureBox(cell);
        const PixelPoint a = SheetPixelOf(pic, p.target.vertices[0].x, p.target.vertices[0].y);
        const PixelPoint b = SheetPixelOf(pic, p.target.vertices[1].x, p.target.vertices[1].y);
        const PixelPoint fa = SheetPixelOf(pic, 1, 1), fb = SheetPixelOf(pic, 4, 1);
        bool target = false, figure = false;
        pages[0].ForEach([&](const DrawPrimitive& d) {
            if (d.kind != DrawPrimitive::Kind::Line) return;
            // Both ends must match in this order, so the edge has to be drawn from A to B.
            if (d.a == a && d.b == b && d.colour == kSheetTargetColour &&
                d.lineStyle == LineStyle::Dash)
                target = true;
            if (d.a == fa && d.b == fb && d.colour == kSheetFigureColour &&
                d.lineStyle == LineStyle::Solid)
                figure = true;
        });
        EXPECT_TRUE(target);
        EXPECT_TRUE(figure);
        EXPECT_TRUE(HasText(pages[1], p.answers[0]));
    }
}

// The grid's lines a unit apart across the picture, the axes through the origin.
TEST(ExerciseSheetPages, DrawTheGridAUnitApart)
{
    CoreEnv env;
    const auto sheet = MakeExerciseSheet(Triangle(), ExerciseKind::Translation, 1, 2);
    ASSERT_TRUE(sheet);
    const PixelBox pic = SheetPictureBox(SheetCellOf(0).box);
    int grid = 0;
    bool xAxis = false;
    ExerciseSheetPages(*sheet)[0].ForEach([&](const DrawPrimitive& d) {
        if (d.kind != DrawPrimitive::Kind::Line) return;
        // Picks the vertical lines, drawn upwards: y grows downwards on the page, so the end lies
        // 160 pixels above the start.
        if (d.colour == kSheetGridColour && d.a.x == d.b.x && d.b.y - d.a.y == -160) {
            EXPECT_EQ((d.a.x - pic.x) % kSheetPixelsPerUnit, 0);
            ++grid;
        }
        if (d.colour == kSheetAxesColour && d.a == SheetPixelOf(pic, -10, 0)) xAxis = true;
    });
    // Catches a line missing or drawn twice, which the remainder check alone would let pass.
    EXPECT_EQ(grid, 20);
    EXPECT_TRUE(xAxis);
}

struct ChoiceRow {
    const char* name;
    const char16_t* count;
    const char16_t* seed;
    // Empty for a row that must be accepted; such a row needs seed 12, which the expected sheet
    // has fixed.
    const char* message;
};

void PrintTo(const ChoiceRow& row, std::ostream* os) { *os << row.name; }

class ExerciseSheetChoices : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(ExerciseSheetChoices, AreReadAsTheChooserGivesThem)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 1}, {4, 1}, {1, 3}}, "A-B-C-A");
    const ChoiceRow& r = GetParam();
    const auto sheet = CurrentExerciseSheet(1, r.count, r.seed);
    if (!*r.message) {
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->kind, ExerciseKind::Rotation);
        // stoi skips leading blanks and stops at the trailing one, so " 12 " gives the expected
        // count of 12.
        EXPECT_EQ(*sheet, *MakeExerciseSheet(CurrentFigure(), ExerciseKind::Rotation,
                                             std::stoi(ToUtf8(r.count)), 12));
        EXPECT_TRUE(boxes.Texts().empty());
    } else {
        EXPECT_FALSE(sheet);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(ToUtf8(boxes.Texts()[0]), r.message);
    }
}

// 0 and 13 lie just outside the accepted counts and -1 just below the lowest seed; each refused
// row has one wrong text, so its message can only come from that one.
INSTANTIATE_TEST_SUITE_P(
    Table, ExerciseSheetChoices,
    ::testing::Values(
        ChoiceRow{"six", u"6", u"12", ""}, ChoiceRow{"twelve", u" 12 ", u"12", ""},
        ChoiceRow{"none", u"0", u"12", "問題の数には 1 から 12 までの整数を入れてください。"},
        ChoiceRow{"thirteen", u"13", u"12", "問題の数には 1 から 12 までの整数を入れてください。"},
        ChoiceRow{"word", u"six", u"12", "問題の数には 1 から 12 までの整数を入れてください。"},
        ChoiceRow{"badSeed", u"6", u"-1",
                  "seed には 0 から 4294967295 までの整数を入れてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
