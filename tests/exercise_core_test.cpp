/*
 * Tests the exercise engine from single moves up to randomly chosen exercises. Short helpers build
 * a move, which is then converted to a lesson command, computed on a copy by MovedBy, or applied
 * to the global figure by ApplyExerciseMove; results are compared bit by bit or within a
 * tolerance. The figure, the current exercise, the stored command values and the random sequence
 * are global state, so tests that touch them create a CoreEnv first and set the figure before they
 * choose or compare. The seeded tests call SeedChoices right before ChooseExercise, so that a
 * failing seed can be repeated.
 */
#include "geometry/coincide.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/random_choice.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Type = ExerciseMove::Type;

// a and b are the shift in x and y; AsMove is expected to supply z = 0.
ExerciseMove Vector(float a, float b) { return {Type::Vector, a, b}; }
// (a, b) is the centre and the angle is in degrees, counterclockwise: 90 about the origin takes
// (4, 1) to (-1, 4). The two zeros only fill c and d, because the aggregate is initialised by
// position.
ExerciseMove Turn(float a, float b, float angle) { return {Type::Turn, a, b, 0, 0, angle}; }
// (a, b) and (c, d) are two points on the mirror line, not a point and a direction, so they have
// to differ.
ExerciseMove Mirror(float a, float b, float c, float d) { return {Type::Mirror, a, b, c, d}; }

// The coordinate area's square, as the front end's view would be without its margins.
bool InSquare(const Zahyo& p) { return std::fabs(p.x) <= 9 && std::fabs(p.y) <= 9; }

// Compares the raw bytes of the whole arrays, slots beyond the vertex count included. This tells
// 0.0f from -0.0f, which a float comparison would treat as equal.
bool SameBits(const std::array<Zahyo, MAXCHOUTEN>& a, const std::array<Zahyo, MAXCHOUTEN>& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0;
}

// A move with the lesson command and the report line it has to turn into.
struct AsMoveRow {
    const char* name;
    ExerciseMove move;
    Move as;
    // UTF-8, compared after ToUtf8. One-digit coordinates are padded to two characters, as in "(
    // 3,-2, 0)".
    const char* report;
};

// gtest finds PrintTo by argument-dependent lookup and prints the row's name in a failure instead
// of the bytes of the struct.
void PrintTo(const AsMoveRow& row, std::ostream* os) { *os << row.name; }

class ExerciseAsMove : public ::testing::TestWithParam<AsMoveRow> {};

TEST_P(ExerciseAsMove, IsTheLessonCommandsMove)
{
    const AsMoveRow& r = GetParam();
    EXPECT_EQ(r.move.AsMove(), r.as);
    EXPECT_EQ(ToUtf8(ExerciseMoveReport(r.move)), r.report);
}

// The values within a point differ, so swapped coordinates would fail a row. The lambda turns the
// row name into the test name, which gtest requires to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ExerciseAsMove,
    ::testing::Values(AsMoveRow{"vector", Vector(3, -2), VectorTranslation{3, -2, 0},
                                "平行移動( 3,-2, 0)"},
                      AsMoveRow{"turn", Turn(2, -1, 120), CentreRotation{2, -1, 0, 120, 0, 0, 1},
                                "回転移動 中心( 2,-1, 0)  120°"},
                      AsMoveRow{"mirror", Mirror(0, 3, 1, 2), LineReflection{0, 3, 1, 2},
                                "対称移動 直線( 0, 3)-( 1, 2)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExerciseKindName, NamesEachKind)
{
    EXPECT_EQ(ToUtf8(ExerciseKindName(ExerciseKind::Translation)), "平行移動");
    EXPECT_EQ(ToUtf8(ExerciseKindName(ExerciseKind::Rotation)), "回転移動");
    EXPECT_EQ(ToUtf8(ExerciseKindName(ExerciseKind::Reflection)), "対称移動");
    EXPECT_EQ(ToUtf8(ExerciseKindName(ExerciseKind::Mixed)), "いろいろ");
}

TEST(MovedBy, AppliesEveryMoveInOrderAndStoresNothing)
{
    CoreEnv env;
    std::array<Zahyo, MAXCHOUTEN> v{};
    v[0] = {3, 1, 0};
    v[1] = {4, 2, 0};
    v[2] = {7, 7, 7}; // beyond the count
    // (3, 1) moved by (1, 0) is (4, 1), turned a quarter about the origin (-1, 4); the other way
    // round it is turned to (-1, 3), then moved to (0, 3).
    const auto shiftThenTurn = MovedBy({Vector(1, 0), Turn(0, 0, 90)}, v, 2);
    const auto turnThenShift = MovedBy({Turn(0, 0, 90), Vector(1, 0)}, v, 2);
    // The second vertex by hand: (4, 2) shifted is (5, 2) and turned (-2, 5); turned first it is
    // (-2, 4) and shifted (-1, 4). The two orders give different points for both vertices, so a
    // reversed order cannot pass.
    const std::vector<std::pair<Zahyo, Zahyo>> pairs = {{shiftThenTurn[0], {-1, 4, 0}},
                                                        {shiftThenTurn[1], {-2, 5, 0}},
                                                        {turnThenShift[0], {0, 3, 0}},
                                                        {turnThenShift[1], {-1, 4, 0}}};
    // x and y may carry rounding from the turn, so they are compared with a margin. z is compared
    // exactly, because a move in the plane must leave it alone.
    for (const auto& [got, want] : pairs) {
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
        EXPECT_EQ(got.z, want.z);
    }
    // With a count of 2 this slot is not a vertex and has to come back as it went in.
    EXPECT_EQ(shiftThenTurn[2].x, 7);
    EXPECT_EQ(StoredVector(), (VectorTranslation{1, 0, 0}));
    EXPECT_EQ(StoredTurn(), CentreRotation{});
}

struct ApplyRow {
    const char* name;
    ExerciseMove move;
    Zahyo image; // of (3, 1, 0)
    // Reads the stored value that belongs to this kind of move. It is a function because the table
    // is built before the test body runs, when the move has not been applied yet.
    std::function<Move()> stored;
};

void PrintTo(const ApplyRow& row, std::ostream* os) { *os << row.name; }

class ApplyExercise : public ::testing::TestWithParam<ApplyRow> {};

TEST_P(ApplyExercise, MovesTheFigureAndStoresTheCommandsValues)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetFigure({{3, 1, 0}}, "A");
    const ApplyRow& r = GetParam();
    // Stops at a refusal, since the checks below would then only look at an unmoved figure.
    ASSERT_TRUE(ApplyExerciseMove(r.move));
    EXPECT_NEAR(gChouten[0].x, r.image.x, 1e-6);
    EXPECT_NEAR(gChouten[0].y, r.image.y, 1e-6);
    EXPECT_EQ(r.stored(), r.move.AsMove());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// By hand: (3, 1) plus (2, -1) is (5, 0). A half turn about (2, 1) takes the point one unit right
// of the centre to one unit left, (1, 1). The line through (0, 1) and (1, 2) is y = x + 1, which
// sends (x, y) to (y - 1, x + 1), here (0, 4).
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyExercise,
    ::testing::Values(
        ApplyRow{"vector", Vector(2, -1), {5, 0, 0}, [] { return Move(StoredVector()); }},
        // Not 90°: the angle stored at start would hide an answer that stores none.
        ApplyRow{"turn", Turn(2, 1, 180), {1, 1, 0}, [] { return Move(StoredTurn()); }},
        ApplyRow{"mirror", Mirror(0, 1, 1, 2), {0, 4, 0}, [] { return Move(StoredLine()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyExercise, ARefusedMoveStoresNothingAndSaysWhy)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetFigure({{3, 1, 0}}, "A");
    // A shift of nothing and a line given by one point twice are both refused with false and a
    // message.
    EXPECT_FALSE(ApplyExerciseMove(Vector(0, 0)));
    EXPECT_FALSE(ApplyExerciseMove(Mirror(2, 2, 2, 2)));
    // One text per refused call, in the order of the calls.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{u"移動量が x=0,y=0,z=0 です。",
                                                          u"直線の2点が同じです。"}));
    // (1, 0, 0) is the vector stored at start, so a refused (0, 0, 0) that had been stored anyway
    // would show here.
    EXPECT_EQ(StoredVector(), (VectorTranslation{1, 0, 0}));
    EXPECT_EQ(StoredLine(), LineReflection{});
    EXPECT_EQ(gChouten[0].x, 3);
    EXPECT_EQ(gChouten[0].y, 1);
}

TEST(ExerciseSolvedNow, OnlyWhileRunningWithEveryVertexOnItsTarget)
{
    CoreEnv env;
    SetFigure({{3, 1, 0}, {4, 2, 0}}, "A-B");
    // A reference to the global exercise, so the fields set below are the ones ExerciseSolvedNow
    // reads.
    Exercise& e = CurrentExercise();
    // The target is a copy of the vertices, so later edits to gChouten move the figure away from
    // it.
    e.target = gChouten;
    e.count = gChoutenCount;
    EXPECT_FALSE(ExerciseSolvedNow()) << "no exercise runs";
    e.running = true;
    EXPECT_TRUE(ExerciseSolvedNow());
    gChouten[1].y += kCoincideTolerance / 2;
    EXPECT_TRUE(ExerciseSolvedNow()) << "within the tolerance";
    // This adds to the half tolerance from before, which puts the vertex 2.5 tolerances off.
    gChouten[1].y += kCoincideTolerance * 2;
    EXPECT_FALSE(ExerciseSolvedNow());
    // Back on its target first, so that the vertex count alone decides the next check.
    gChouten[1] = e.target[1];
    gChoutenCount = 1; // the figure has lost a vertex the target has
    EXPECT_FALSE(ExerciseSolvedNow());
}

// One edit that has to make an exercise unequal to its unedited copy.
struct ChangeRow {
    const char* name;
    std::function<void(Exercise&)> change;
};

void PrintTo(const ChangeRow& row, std::ostream* os) { *os << row.name; }

class ExerciseEquality : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(ExerciseEquality, EveryPartCounts)
{
    Exercise a;
    a.running = true;
    // The list needs an element because the "moves" row writes to moves[0]. In the same way
    // running is true above so that setting it to false is a change.
    a.moves = {Vector(1, 2)};
    a.count = 2;
    a.wire = u"A-B";
    Exercise b = a;
    // Equal before the edit, so the inequality below comes from the row's edit alone.
    EXPECT_EQ(a, b);
    GetParam().change(b);
    EXPECT_FALSE(a == b);
}

// The "start_bits" row writes -0.0f, which equals 0.0f as a float, so equality has to look at the
// bits of the vertices. target[9] lies far beyond the count of 2 and still has to count.
INSTANTIATE_TEST_SUITE_P(
    Table, ExerciseEquality,
    ::testing::Values(ChangeRow{"running", [](Exercise& e) { e.running = false; }},
                      ChangeRow{"kind", [](Exercise& e) { e.kind = ExerciseKind::Mixed; }},
                      ChangeRow{"moves", [](Exercise& e) { e.moves[0].b = 3; }},
                      ChangeRow{"start_bits", [](Exercise& e) { e.start[0].x = -0.0f; }},
                      ChangeRow{"target_beyond_the_count", [](Exercise& e) { e.target[9].y = 1; }},
                      ChangeRow{"count", [](Exercise& e) { e.count = 1; }},
                      ChangeRow{"wire", [](Exercise& e) { e.wire = u"A-B-A"; }},
                      ChangeRow{"steps", [](Exercise& e) { e.steps = 1; }},
                      ChangeRow{"solved", [](Exercise& e) { e.solved = true; }},
                      ChangeRow{"answer_shown", [](Exercise& e) { e.answerShown = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct KindRow {
    const char* name;
    ExerciseKind kind;
    // How many moves the answer must have: two for Mixed, one for the other kinds.
    std::size_t moves;
    // Handed to ChooseExercise as its last argument; rows that leave it out run with false.
    bool moreTurns = false;
};

void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class ChosenExercise : public ::testing::TestWithParam<KindRow> {};

// Seeded exercises for a figure near the edge of the square: the target is what the moves make of
// the figure, in view with the position between two moves, shows, and the answer reaches it.
TEST_P(ChosenExercise, IsReachedByItsMovesAndFitsTheView)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    const KindRow& r = GetParam();
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        // Adds the seed to failure messages, so that the failing exercise can be chosen again.
        SCOPED_TRACE(seed);
        // Set anew in each round, because the answer applied at the end of the last round moved
        // the figure. C at (8, 8) is one unit from two edges of the square, so a shift of 2 to the
        // right already leaves it.
        SetFigure({{4, 5}, {8, 5}, {8, 8}}, "A-B-C-A");
        const Figure figure = CurrentFigure();
        SeedChoices(seed);
        ASSERT_TRUE(ChooseExercise(r.kind, InSquare, r.moreTurns));
        const Exercise& e = CurrentExercise();
        ASSERT_TRUE(e.running);
        EXPECT_EQ(e.kind, r.kind);
        ASSERT_EQ(e.moves.size(), r.moves);
        EXPECT_TRUE(SameBits(e.start, figure.vertices));
        EXPECT_EQ(e.count, 3);
        EXPECT_EQ(e.wire, figure.wire);
        // Bit equality holds only if the target comes from the same arithmetic as MovedBy; it also
        // covers the slots beyond the three vertices.
        EXPECT_TRUE(SameBits(e.target, MovedBy(e.moves, figure.vertices, 3)));
        // The figure after the first move alone. For a kind with one move this is the target
        // itself.
        const auto between = MovedBy({e.moves.front()}, figure.vertices, 3);
        // Turns true as soon as one target vertex coincides with none of the figure's three
        // vertices.
        bool shows = false;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(InSquare(e.target[i])) << i;
            EXPECT_TRUE(InSquare(between[i])) << i;
            shows = shows || !(PointsCoincide(e.target[i], figure.vertices[0]) ||
                               PointsCoincide(e.target[i], figure.vertices[1]) ||
                               PointsCoincide(e.target[i], figure.vertices[2]));
        }
        EXPECT_TRUE(shows);
        EXPECT_EQ(CurrentFigure(), figure) << "choosing moves nothing";
        // Has to be false before the answer is applied, or the true two lines on would prove
        // nothing.
        EXPECT_FALSE(ExerciseSolvedNow());
        // The answer goes through the lesson commands on the real figure, while the target was
        // computed on a copy. The check after it ties the two paths together, within the
        // tolerance.
        for (const ExerciseMove& m : e.moves) ASSERT_TRUE(ApplyExerciseMove(m));
        EXPECT_TRUE(ExerciseSolvedNow());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenExercise,
                         ::testing::Values(KindRow{"translation", ExerciseKind::Translation, 1},
                                           KindRow{"rotation", ExerciseKind::Rotation, 1},
                                           KindRow{"reflection", ExerciseKind::Reflection, 1},
                                           KindRow{"mixed", ExerciseKind::Mixed, 2},
                                           KindRow{"mixed_with_more_turns", ExerciseKind::Mixed, 2,
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Not the figure itself is enough: a mirror line through a vertex keeps that vertex in place.
TEST(ChooseExercise, ATargetThatKeepsAVertexStillShows)
{
    CoreEnv env;
    SetFigure({{0, 0}, {3, 1}, {1, 2}}, "A-B-C-A");
    const Figure figure = CurrentFigure();
    // Counts target vertices that lie on A, whichever vertex they came from. The mirror line x =
    // 0, for example, keeps A at (0, 0) while B goes from (3, 1) to (-3, 1).
    int keeping = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SeedChoices(seed);
        ASSERT_TRUE(ChooseExercise(ExerciseKind::Reflection, InSquare));
        for (int i = 0; i < 3; ++i)
            if (PointsCoincide(CurrentExercise().target[i], figure.vertices[0])) ++keeping;
    }
    EXPECT_GT(keeping, 0);
}

TEST(ChooseExercise, AnEmptyFigureGetsNone)
{
    CoreEnv env;
    SetFigure({}, "");
    // Without vertices no target could show, so the choice returns false and the current exercise
    // stays at its default.
    EXPECT_FALSE(ChooseExercise(ExerciseKind::Translation, InSquare));
    EXPECT_EQ(CurrentExercise(), Exercise{});
}

// A coordinate a pupil can count squares to.
bool Whole(float v) { return std::fabs(v - std::round(v)) <= kCoincideTolerance; }

// Every angle the turns of the chosen exercises took, over many seeds.
std::vector<float> TurnAngles(ExerciseKind kind, bool moreTurns)
{
    // Each angle is kept once, compared exactly as a float.
    std::vector<float> angles;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        SetFigure({{1, 1}, {3, 1}, {1, 2}}, "A-B-C-A");
        SeedChoices(seed);
        // A seed without an exercise is skipped rather than asserted, because gtest's ASSERT
        // macros work only in functions that return void.
        if (!ChooseExercise(kind, InSquare, moreTurns)) continue;
        for (const ExerciseMove& m : CurrentExercise().moves)
            if (m.type == Type::Turn &&
                std::find(angles.begin(), angles.end(), m.angle) == angles.end())
                angles.push_back(m.angle);
    }
    // Sorted so that callers can compare with a fixed list, whatever order the seeds produced the
    // angles in.
    std::sort(angles.begin(), angles.end());
    return angles;
}

// A figure on grid points gets its target, and the position between two moves, on grid points;
// 45°, 60° and 120° come only with their option, and then only in いろいろ.
TEST(ChooseExercise, AFigureOnTheGridHasItsTargetOnTheGrid)
{
    CoreEnv env;
    for (ExerciseKind kind : {ExerciseKind::Translation, ExerciseKind::Rotation,
                              ExerciseKind::Reflection, ExerciseKind::Mixed}) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            // Both the kind and the seed are needed to repeat a failure from this double loop.
            SCOPED_TRACE(testing::Message() << ToUtf8(ExerciseKindName(kind)) << " " << seed);
            SetFigure({{1, 1}, {3, 1}, {1, 2}}, "A-B-C-A");
            SeedChoices(seed);
            // The option for more turns is not passed. Such turns leave the grid: (1, 0) turned by
            // 45° about the origin is about (0.71, 0.71), which Whole would reject.
            ASSERT_TRUE(ChooseExercise(kind, InSquare));
            const Exercise& e = CurrentExercise();
            const auto between = MovedBy({e.moves.front()}, e.start, 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(Whole(e.target[i].x) && Whole(e.target[i].y)) << i;
                EXPECT_TRUE(Whole(between[i].x) && Whole(between[i].y)) << i;
            }
        }
    }
    // The lists are exact in both directions: an angle too many fails, and so does a listed angle
    // that none of the 300 seeds produced.
    EXPECT_EQ(TurnAngles(ExerciseKind::Mixed, false), (std::vector<float>{90, 180}));
    EXPECT_EQ(TurnAngles(ExerciseKind::Rotation, false), (std::vector<float>{90, 180}));
    EXPECT_EQ(TurnAngles(ExerciseKind::Rotation, true), (std::vector<float>{90, 180}));
    EXPECT_EQ(TurnAngles(ExerciseKind::Mixed, true), (std::vector<float>{45, 60, 90, 120, 180}));
}

// The same seed gives the same exercise, with the option as without it.
TEST(ChooseExercise, TheSameSeedGivesTheSameMovesWithTheOptionOnOrOff)
{
    CoreEnv env;
    for (bool moreTurns : {false, true}) {
        for (ExerciseKind kind : {ExerciseKind::Rotation, ExerciseKind::Mixed}) {
            std::vector<std::vector<ExerciseMove>> runs;
            for (int run = 0; run < 2; ++run) {
                SetFigure({{1, 1}, {3, 1}, {1, 2}}, "A-B-C-A");
                // Seeded again for the second run, because the first has already drawn from the
                // sequence.
                SeedChoices(42);
                ASSERT_TRUE(ChooseExercise(kind, InSquare, moreTurns));
                // Stores a copy, since the next choice replaces the current exercise.
                runs.push_back(CurrentExercise().moves);
            }
            // The two runs share kind and option; moves chosen with the option are not compared
            // with moves chosen without it.
            EXPECT_EQ(runs[0], runs[1]);
        }
    }
}

struct OffRow {
    const char* name;
    std::function<void(Exercise&)> change; // of a running exercise whose target is the figure
    // Expected count: vertices away from the target vertex of the same index, plus one for each
    // vertex that only the figure or only the target has.
    int off;
};

void PrintTo(const OffRow& row, std::ostream* os) { *os << row.name; }

class OffTarget : public ::testing::TestWithParam<OffRow> {};

// Near misses of the last vertex in every axis: the count of vertices off and the solved check
// agree, and both see the last vertex.
TEST_P(OffTarget, CountsTheVerticesOffTheirOwnTargetVertex)
{
    CoreEnv env;
    SetFigure({{3, 1, 0}, {4, 2, 0}, {5, -1, 2}}, "A-B-C-A");
    Exercise& e = CurrentExercise();
    e.running = true;
    e.target = gChouten;
    e.count = gChoutenCount;
    // Runs after the target has been copied, because a row may edit either the target through its
    // argument or the figure through the globals.
    GetParam().change(e);
    EXPECT_EQ(VerticesOffTarget(), GetParam().off);
    // A count of 0 is not enough to be solved: in the "none_runs" row it is 0 because no exercise
    // runs, and the solved check must still say false.
    EXPECT_EQ(ExerciseSolvedNow(), e.running && GetParam().off == 0);
}

// 1.5 and 0.5 tolerances keep clear of the limit itself, where rounding could tip the result when
// they are added to a coordinate such as 5.
constexpr float kMiss = kCoincideTolerance * 1.5f;
constexpr float kNear = kCoincideTolerance * 0.5f;

INSTANTIATE_TEST_SUITE_P(
    Table, OffTarget,
    ::testing::Values(OffRow{"every_vertex_on", [](Exercise&) {}, 0},
                      OffRow{"none_runs", [](Exercise& x) { x.running = false; }, 0},
                      OffRow{"last_off_in_x", [](Exercise& x) { x.target[2].x += kMiss; }, 1},
                      OffRow{"last_off_in_y", [](Exercise& x) { x.target[2].y -= kMiss; }, 1},
                      OffRow{"last_off_in_z", [](Exercise& x) { x.target[2].z += kMiss; }, 1},
                      OffRow{"first_off_in_x", [](Exercise& x) { x.target[0].x -= kMiss; }, 1},
                      OffRow{"near_in_every_axis",
                             [](Exercise& x) {
                                 // Half a tolerance in each axis is within the limit axis by axis
                                 // and also as a distance, since the root of 0.75 is about 0.87.
                                 // Only a sum of the three would exceed it, at 1.5.
                                 x.target[2].x += kNear;
                                 x.target[2].y -= kNear;
                                 x.target[2].z += kNear;
                             },
                             0},
                      OffRow{"on_another_vertex_is_off",
                             [](Exercise& x) { std::swap(x.target[1], x.target[2]); }, 2},
                      OffRow{"one_lost", [](Exercise&) { gChoutenCount = 2; }, 1},
                      OffRow{"one_gained",
                             [](Exercise&) {
                                 // The fourth vertex has no target vertex of its own, so it counts
                                 // as off wherever it lies.
                                 gChouten[3] = {0, 0, 0};
                                 gChoutenCount = 4;
                             },
                             1},
                      OffRow{"lost_and_off",
                             [](Exercise& x) {
                                 // The first vertex is off and the third is gone, which makes 1 +
                                 // 1 = 2.
                                 x.target[0].y += kMiss;
                                 gChoutenCount = 2;
                             },
                             2}),
    [](const auto& info) { return std::string(info.param.name); });

// A target shows when any one vertex, the last too, lies on no vertex of the figure: x = 1 puts A
// on B and B on A, and only C off the figure.
TEST(ChooseExercise, ATargetWhoseLastVertexAloneIsOffTheFigureShows)
{
    CoreEnv env;
    SetFigure({{0, 0}, {2, 0}, {0, 3}}, "A-B-C-A");
    const Figure figure = CurrentFigure();
    int lastAlone = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        SeedChoices(seed);
        ASSERT_TRUE(ChooseExercise(ExerciseKind::Reflection, InSquare));
        const auto& t = CurrentExercise().target;
        // Any vertex of the figure will do, not just the one with the same index: a target vertex
        // lying on another vertex is hidden just as well.
        const auto onFigure = [&](const Zahyo& p) {
            for (int i = 0; i < 3; ++i)
                if (PointsCoincide(p, figure.vertices[i])) return true;
            return false;
        };
        // A search that stopped before the last vertex would find nothing to show in such a target
        // and turn it down.
        if (onFigure(t[0]) && onFigure(t[1]) && !onFigure(t[2])) ++lastAlone;
    }
    // Relies on at least one of the 300 seeds drawing such a line.
    EXPECT_GT(lastAlone, 0);
}

// The mirror lines are of all four kinds: x = a, y = b, y = x + c and y = -x + c.
TEST(ChooseExercise, TheMirrorLinesAreOfEveryKind)
{
    CoreEnv env;
    std::vector<std::string> kinds;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        SetFigure({{1, 1}, {3, 1}, {1, 2}}, "A-B-C-A");
        SeedChoices(seed);
        ASSERT_TRUE(ChooseExercise(ExerciseKind::Reflection, InSquare));
        // at(0) throws on an empty list, where [0] would be undefined.
        const ExerciseMove& m = CurrentExercise().moves.at(0);
        ASSERT_EQ(m.type, Type::Mirror);
        // The direction from the first point to the second decides the kind: (0, 3) and (1, 2)
        // give dx = 1 and dy = -1, so y = -x + c. A steeper line, such as dx = 1 and dy = 2,
        // becomes "other" and fails the list at the end.
        const float dx = m.c - m.a, dy = m.d - m.b;
        ASSERT_TRUE(Whole(m.a) && Whole(m.b) && Whole(m.c) && Whole(m.d));
        const std::string kind = dx == 0     ? "x=a"
                                 : dy == 0   ? "y=b"
                                 : dy == dx  ? "y=x+c"
                                 : dy == -dx ? "y=-x+c"
                                             : "other";
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    // Sorting is by character code, which puts "y=-x+c" before "y=b" because the minus sign comes
    // before the letters.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"x=a", "y=-x+c", "y=b", "y=x+c"}));
}

} // namespace
