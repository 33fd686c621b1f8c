/*
 * Checks the lesson moves: translation by a vector, turn about a centre, reflection in a line or
 * point, and dilation from a centre. Each acts on the global figure in gChouten and gChoutenCount
 * and returns whether it was carried out; a refusal shows one message and leaves the figure alone.
 * Tables compare results with hand-worked positions, list the refusals, and check that StoreMove
 * puts each value in its own field. Single tests cover exact results, rounding, tiny distances and
 * the empty figure. Each case builds a CoreEnv before it touches the shared globals.
 */
#include "geometry/curriculum.h"

#include "geometry/transform.h"
#include "model/figure.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

// Vertices print as their three coordinates.
static void PrintTo(const Zahyo& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace {

// The small figure of every row: two vertices in the plane and one above it.
void SetSmallFigure() { SetFigure({{3, 1, 0}, {4, 2, 0}, {2, 3, 1}}, "A-B-C-A"); }

// One move of the small figure with its result. The move is a function and not a value, so that it
// runs after the test has set up the figure.
struct MoveRow {
    const char* name;
    std::function<bool()> move;
    std::vector<Zahyo> expected; // worked out by hand
    float tol; // 0: exactly these values
};

void PrintTo(const MoveRow& row, std::ostream* os) { *os << row.name; }

class Moves : public ::testing::TestWithParam<MoveRow> {};

TEST_P(Moves, TakeTheSmallFigureWhereTheHandWorkingDoes)
{
    CoreEnv env;
    // In place before the move, so that a message shown by mistake is recorded and found by the
    // last check.
    ScriptedMessageBoxes boxes;
    SetSmallFigure();
    const MoveRow& r = GetParam();
    // Stops the row here if the move was refused; comparing the unmoved vertices would just add
    // noise.
    ASSERT_TRUE(r.move());
    ASSERT_EQ(gChoutenCount, static_cast<int16_t>(r.expected.size()));
    for (size_t i = 0; i < r.expected.size(); ++i) {
        // With a tolerance of 0 this asks for equality, which the rows with exact arithmetic must
        // reach.
        EXPECT_NEAR(gChouten[i].x, r.expected[i].x, r.tol) << "vertex " << i;
        EXPECT_NEAR(gChouten[i].y, r.expected[i].y, r.tol) << "vertex " << i;
        EXPECT_NEAR(gChouten[i].z, r.expected[i].z, r.tol) << "vertex " << i;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

constexpr float kRound = 1e-6f; // single rounding of coordinates below 8

// The quarter turn about (2, 1) takes (3, 1) to the offset (1, 0), turns it to (0, 1) and lands on
// (2, 2). An axis of length 7 gives the same result, so the length does not matter. In the line
// through (0, 0) and (2, 1) the foot of (3, 1) is 7/5 * (2, 1) = (2.8, 1.4), and twice the foot
// minus the point is (2.6, 1.8). A line reflection keeps z, whereas a point reflection and a
// dilation change it: (2, 3, 1) goes to (2, -1, -1) in the point (2, 1, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, Moves,
    ::testing::Values(MoveRow{"vector_3_2_0",
                              [] { return TranslateByVector(3, 2, 0); },
                              {{6, 3, 0}, {7, 4, 0}, {5, 5, 1}},
                              0},
                      MoveRow{"vector_in_space",
                              [] { return TranslateByVector(-1, .5f, -2); },
                              {{2, 1.5f, -2}, {3, 2.5f, -2}, {1, 3.5f, -1}},
                              0},
                      MoveRow{"quarter_turn_about_2_1",
                              [] { return RotateAboutCentre(2, 1, 0, 90, 0, 0, 1); },
                              {{2, 2, 0}, {1, 3, 0}, {0, 1, 1}},
                              kRound},
                      MoveRow{"half_turn_about_2_1",
                              [] { return RotateAboutCentre(2, 1, 0, 180, 0, 0, 1); },
                              {{1, 1, 0}, {0, 0, 0}, {2, -1, 1}},
                              kRound},
                      MoveRow{"clockwise_quarter_about_2_1",
                              [] { return RotateAboutCentre(2, 1, 0, -90, 0, 0, 1); },
                              {{2, 0, 0}, {3, -1, 0}, {4, 1, 1}},
                              kRound},
                      MoveRow{"quarter_about_x_through_1_1_1",
                              [] { return RotateAboutCentre(1, 1, 1, 90, 1, 0, 0); },
                              {{3, 2, 1}, {4, 2, 2}, {2, 1, 3}},
                              kRound},
                      MoveRow{"quarter_about_long_axis",
                              [] { return RotateAboutCentre(2, 1, 0, 90, 0, 0, 7); },
                              {{2, 2, 0}, {1, 3, 0}, {0, 1, 1}},
                              kRound},
                      MoveRow{"line_y_equals_x",
                              [] { return ReflectInLine(0, 0, 1, 1); },
                              {{1, 3, 0}, {2, 4, 0}, {3, 2, 1}},
                              0},
                      MoveRow{"line_x_equals_3",
                              [] { return ReflectInLine(3, 0, 3, 1); },
                              {{3, 1, 0}, {2, 2, 0}, {4, 3, 1}},
                              0},
                      MoveRow{"line_y_equals_1_given_backwards",
                              [] { return ReflectInLine(5, 1, 0, 1); },
                              {{3, 1, 0}, {4, 0, 0}, {2, -1, 1}},
                              0},
                      MoveRow{"line_x_plus_y_equals_4",
                              [] { return ReflectInLine(0, 4, 4, 0); },
                              {{3, 1, 0}, {2, 0, 0}, {1, 2, 1}},
                              0},
                      MoveRow{"line_through_0_0_and_2_1",
                              [] { return ReflectInLine(0, 0, 2, 1); },
                              {{2.6f, 1.8f, 0}, {4, 2, 0}, {3.6f, -.2f, 1}},
                              kRound},
                      MoveRow{"point_2_1_0",
                              [] { return ReflectInPoint(2, 1, 0); },
                              {{1, 1, 0}, {0, 0, 0}, {2, -1, -1}},
                              0},
                      MoveRow{"point_in_space",
                              [] { return ReflectInPoint(0, 0, .5f); },
                              {{-3, -1, 1}, {-4, -2, 1}, {-2, -3, 0}},
                              0},
                      MoveRow{"double_from_2_1",
                              [] { return ScaleFromCentre(2, 1, 0, 2); },
                              {{4, 1, 0}, {6, 3, 0}, {2, 5, 2}},
                              0},
                      MoveRow{"minus_half_from_2_1",
                              [] { return ScaleFromCentre(2, 1, 0, -.5f); },
                              {{1.5f, 1, 0}, {1, .5f, 0}, {2, 0, -.5f}},
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurriculumParameters, StartValues)
{
    CoreEnv env;
    // Values unlike the start values go in first, since a field that the reset forgot would
    // otherwise pass unnoticed.
    lessonMoves.vectorCount = 5;
    lessonMoves.turnCentreX = lessonMoves.turnAxisZ = lessonMoves.turnAngle = 7;
    lessonMoves.turnCount = lessonMoves.dilationCount = 0;
    lessonMoves.lineX2 = lessonMoves.mirrorCentreY = lessonMoves.dilationCentreZ =
        lessonMoves.dilationFactor = 9;
    StartCurriculumParameters();
    EXPECT_EQ(lessonMoves.vectorCount, 1);
    // In order: the centre at the origin, the z axis, and a quarter turn.
    EXPECT_EQ(
        (std::vector<float>{lessonMoves.turnCentreX, lessonMoves.turnCentreY,
                            lessonMoves.turnCentreZ, lessonMoves.turnAxisX, lessonMoves.turnAxisY,
                            lessonMoves.turnAxisZ, lessonMoves.turnAngle}),
        (std::vector<float>{0, 0, 0, 0, 0, 1, 90}));
    EXPECT_EQ(lessonMoves.turnCount, 1);
    // The start line runs through (0, 0) and (1, 1), two different points, so it is accepted as it
    // stands.
    EXPECT_EQ((std::vector<float>{lessonMoves.lineX1, lessonMoves.lineY1, lessonMoves.lineX2,
                                  lessonMoves.lineY2}),
              (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ((std::vector<float>{lessonMoves.mirrorCentreX, lessonMoves.mirrorCentreY,
                                  lessonMoves.mirrorCentreZ}),
              (std::vector<float>{0, 0, 0}));
    EXPECT_EQ((std::vector<float>{lessonMoves.dilationCentreX, lessonMoves.dilationCentreY,
                                  lessonMoves.dilationCentreZ, lessonMoves.dilationFactor}),
              (std::vector<float>{0, 0, 0, 2}));
    EXPECT_EQ(lessonMoves.dilationCount, 1);
}

TEST(RotateAboutCentre, NinetyDegreesAboutTwoOneTakesThreeOneToTwoTwo)
{
    CoreEnv env;
    SetFigure({{3, 1, 0}}, "A");
    // The offset from the centre is (1, 0), which a quarter turn takes to (0, 1).
    ASSERT_TRUE(RotateAboutCentre(2, 1, 0, 90, 0, 0, 1));
    // (1, 0) turned is (-4.371139E-08, 1); moved back by (2, 1) the trace is below half a unit of 2.
    EXPECT_EQ(gChouten[0].x, 2.0f);
    EXPECT_EQ(gChouten[0].y, 2.0f);
    EXPECT_EQ(gChouten[0].z, 0.0f);
}

// The lesson's turn rounds each coordinate once, the step rounds as it goes: they agree within
// the step's own rounding.
TEST(RotateAboutCentre, AboutTheOriginAgreesWithTheStep)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}, {-3, .5f, 2}}, "A-B");
    ASSERT_TRUE(RotateAboutAxis(30, 1, 1, 1));
    // Copied, because the figure is set anew below and the table would lose the step's result.
    const Zahyo a = gChouten[0], b = gChouten[1];
    // Both turns must begin from the same vertices; without this the second would turn the result
    // of the first.
    SetFigure({{1, 2, 3}, {-3, .5f, 2}}, "A-B");
    ASSERT_TRUE(RotateAboutCentre(0, 0, 0, 30, 1, 1, 1));
    for (const auto& [got, want] : {std::pair{gChouten[0], a}, std::pair{gChouten[1], b}}) {
        EXPECT_NEAR(got.x, want.x, 2e-6);
        EXPECT_NEAR(got.y, want.y, 2e-6);
        EXPECT_NEAR(got.z, want.z, 2e-6);
    }
}

TEST(ReflectInLine, YEqualsXSwapsExactly)
{
    CoreEnv env;
    // The values differ widely in size and most have no exact binary form, so a reflection that
    // worked through sums or products would lose digits. Swapping x and y has to bring every bit
    // across.
    SetFigure({{.1f, -7.3e-5f, 0}, {1e6f, 3.3333333f, 2}, {-2.5e-30f, 12345.67f, -1}}, "A-B-C");
    const Zahyo a = gChouten[0], b = gChouten[1], c = gChouten[2];
    ASSERT_TRUE(ReflectInLine(0, 0, 1, 1));
    EXPECT_EQ(gChouten[0], (Zahyo{a.y, a.x, a.z}));
    EXPECT_EQ(gChouten[1], (Zahyo{b.y, b.x, b.z}));
    EXPECT_EQ(gChouten[2], (Zahyo{c.y, c.x, c.z}));
    // Going back through (-2, -2) shows that neither the length nor the sense of the direction
    // between the two points matters.
    ASSERT_TRUE(ReflectInLine(0, 0, -2, -2)); // the same line given by other points
    EXPECT_EQ(gChouten[0], a);
    EXPECT_EQ(gChouten[1], b);
    EXPECT_EQ(gChouten[2], c);
}

// The two points that give the mirror line; both reflections of a row use the same pair.
struct LineRow {
    const char* name;
    float x1, y1, x2, y2;
};

void PrintTo(const LineRow& row, std::ostream* os) { *os << row.name; }

class TwiceInOneLine : public ::testing::TestWithParam<LineRow> {};

// One unit in the last place of the larger plane coordinate of a vertex and its image: the
// image is stored in single precision, so its rounding comes back with the second reflection.
float Ulp(const Zahyo& v, const Zahyo& image)
{
    // The image counts too: when it lies further out than the vertex, its coarser rounding is what
    // comes back with the second reflection.
    const float m =
        std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(image.x), std::fabs(image.y)});
    // The step from m to the next larger float. For m = 5.5 that is 2 to the power -21, about
    // 4.8e-7, since floats between 4 and 8 are that far apart.
    return std::nextafter(m, std::numeric_limits<float>::infinity()) - m;
}

TEST_P(TwiceInOneLine, GivesTheFigureBackWithinOneUnitInTheLastPlace)
{
    CoreEnv env;
    const LineRow& r = GetParam();
    // The first three vertices are whole numbers; the others add negative coordinates and
    // fractions such as 0.1 that single precision cannot hold exactly.
    SetFigure(
        {{3, 1, 0}, {4, 2, 0}, {2, 3, 1}, {-1.7f, .3f, 0}, {5.5f, -6.25f, -2}, {0.1f, 0.2f, 0}},
        "A-B-C-D-E-F");
    const std::vector<Zahyo> before(gChouten.begin(), gChouten.begin() + gChoutenCount);
    ASSERT_TRUE(ReflectInLine(r.x1, r.y1, r.x2, r.y2));
    // Taken between the two reflections, as the tolerance below needs the size of the image.
    const std::vector<Zahyo> image(gChouten.begin(), gChouten.begin() + gChoutenCount);
    ASSERT_TRUE(ReflectInLine(r.x1, r.y1, r.x2, r.y2));
    for (size_t i = 0; i < before.size(); ++i) {
        const float ulp = Ulp(before[i], image[i]);
        EXPECT_NEAR(gChouten[i].x, before[i].x, ulp) << "vertex " << i;
        EXPECT_NEAR(gChouten[i].y, before[i].y, ulp) << "vertex " << i;
        // A line in the plane leaves z alone, so it must come back without any rounding.
        EXPECT_EQ(gChouten[i].z, before[i].z) << "vertex " << i;
    }
}

// The slanting lines make the arithmetic round. The last one rises by just 0.001 over 10 units, so
// it is almost, but not quite, a plain change of sign about y = 1.
INSTANTIATE_TEST_SUITE_P(Table, TwiceInOneLine,
                         ::testing::Values(LineRow{"through_origin_2_1", 0, 0, 2, 1},
                                           LineRow{"steep", 1, -2, 3, 5},
                                           LineRow{"off_the_grid", .3f, .7f, -1.1f, 2.9f},
                                           LineRow{"nearly_flat", -4, 1, 6, 1.001f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move that must be refused, with the one message it has to show.
struct RefusalRow {
    const char* name;
    std::function<bool()> move;
    const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class Refusals : public ::testing::TestWithParam<RefusalRow> {};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The shared answer to an infinite or NaN parameter, whichever move receives it.
constexpr const char* kDamaged = "座標が大きすぎるか数値ではないため、移動できません。";

TEST_P(Refusals, ShowOneMessageAndChangeNothing)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetSmallFigure();
    // A copy of the vertices in use, to prove after the refusal that none of them was touched.
    const std::vector<Zahyo> before(gChouten.begin(), gChouten.begin() + gChoutenCount);
    const RefusalRow& r = GetParam();
    EXPECT_FALSE(r.move());
    // Comparing the whole list also fixes the number of messages: a move that failed two checks
    // must still report only the first.
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{FromUtf8(r.message)});
    for (const auto& b : boxes.Boxes()) {
        EXPECT_EQ(b.title, std::u16string(u"Tessaro"));
        EXPECT_EQ(b.icon, MsgIcon::None);
        EXPECT_EQ(b.buttons, MsgButtons::OK);
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(gChouten[i], before[i]) << "vertex " << i;
    // The start translation is still stored, so a refused vector is not kept for the next step.
    EXPECT_EQ((std::vector<float>{gIdouX, gIdouY, gIdouZ}), (std::vector<float>{1, 0, 0}));
}

// Rows with two faults fix the order of the checks: a NaN centre is reported before a zero angle,
// and a zero angle before a zero axis. Minus zero equals zero, so (0, -0) and (-0, 0) are the same
// point. NaN is unequal even to itself, so a line through NaN points would pass a test for equal
// points and has to be caught by the check for proper numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        RefusalRow{"zero_vector", [] { return TranslateByVector(0, 0, 0); },
                   "移動量が x=0,y=0,z=0 です。"},
        RefusalRow{"infinite_vector", [] { return TranslateByVector(0, kInf, 0); }, kDamaged},
        RefusalRow{"zero_angle", [] { return RotateAboutCentre(2, 1, 0, 0, 0, 0, 1); },
                   "回転角が０です。"},
        RefusalRow{"zero_angle_before_zero_axis",
                   [] { return RotateAboutCentre(2, 1, 0, 0, 0, 0, 0); }, "回転角が０です。"},
        RefusalRow{"zero_axis", [] { return RotateAboutCentre(2, 1, 0, 90, 0, 0, 0); },
                   "軸ベクトルが不正です。"},
        RefusalRow{"turn_centre_nan", [] { return RotateAboutCentre(kNaN, 1, 0, 90, 0, 0, 1); },
                   kDamaged},
        RefusalRow{"turn_centre_nan_before_zero_angle",
                   [] { return RotateAboutCentre(0, 0, kNaN, 0, 0, 0, 1); }, kDamaged},
        RefusalRow{"infinite_angle", [] { return RotateAboutCentre(2, 1, 0, -kInf, 0, 0, 1); },
                   kDamaged},
        RefusalRow{"infinite_axis", [] { return RotateAboutCentre(2, 1, 0, 90, 0, kInf, 1); },
                   kDamaged},
        RefusalRow{"equal_points", [] { return ReflectInLine(2, 1, 2, 1); },
                   "直線の2点が同じです。"},
        RefusalRow{"equal_points_at_origin", [] { return ReflectInLine(0, -0.0f, -0.0f, 0); },
                   "直線の2点が同じです。"},
        RefusalRow{"line_point_infinite", [] { return ReflectInLine(0, 0, kInf, 1); }, kDamaged},
        RefusalRow{"line_point_nan", [] { return ReflectInLine(0, kNaN, 0, kNaN); }, kDamaged},
        RefusalRow{"point_centre_infinite", [] { return ReflectInPoint(0, 0, kInf); }, kDamaged},
        RefusalRow{"point_centre_nan", [] { return ReflectInPoint(kNaN, 0, 0); }, kDamaged},
        RefusalRow{"zero_factor", [] { return ScaleFromCentre(2, 1, 0, 0); }, "倍率が０です。"},
        RefusalRow{"factor_one", [] { return ScaleFromCentre(2, 1, 0, 1); }, "倍率が１です。"},
        RefusalRow{"dilation_centre_infinite", [] { return ScaleFromCentre(kInf, 1, 0, 2); },
                   kDamaged},
        RefusalRow{"factor_nan", [] { return ScaleFromCentre(2, 1, 0, kNaN); }, kDamaged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Accept, ChecksWithoutMoving)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetSmallFigure();
    const Zahyo a = gChouten[0];
    EXPECT_TRUE(AcceptVector(0, 0, 1e-6f));
    // A full turn is accepted although it brings the figure back, as the zero angle is what gets
    // refused. In the same way a factor of -1 passes below, while 0 and 1 are refused.
    EXPECT_TRUE(AcceptCentreRotation(2, 1, 0, 360, 0, 0, 1));
    EXPECT_TRUE(AcceptLine(0, 0, 0, 1e-30f));
    // Close to the largest float, about 3.403e38, but still finite, so size alone is no reason to
    // refuse.
    EXPECT_TRUE(AcceptPointCentre(-3.4e38f, 0, 0));
    EXPECT_TRUE(AcceptDilation(2, 1, 0, -1));
    EXPECT_FALSE(AcceptLine(1, 2, 1, 2));
    EXPECT_FALSE(AcceptDilation(0, 0, 0, 0));
    // Just the two refused calls leave a message, in the order they were made; the accepted ones
    // show nothing.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{std::u16string(u"直線の2点が同じです。"),
                                                          std::u16string(u"倍率が０です。")}));
    EXPECT_EQ(gChouten[0], a);
}

TEST(TranslateByVector, StoresTheVectorAsTheTranslation)
{
    CoreEnv env;
    SetFigure({{1, 1, 1}}, "A");
    // Takes (1, 1, 1) to (4, 3, 1) and leaves (3, 2, 0) as the stored translation; repeating it
    // below gives (7, 5, 1).
    ASSERT_TRUE(TranslateByVector(3, 2, 0));
    EXPECT_EQ((std::vector<float>{gIdouX, gIdouY, gIdouZ}), (std::vector<float>{3, 2, 0}));
    ASSERT_TRUE(TranslateFigure()); // the icon's step repeats it
    EXPECT_EQ(gChouten[0], (Zahyo{7, 5, 1}));
}

TEST(ReflectInLine, ATinyDistanceBetweenThePointsStillGivesTheLine)
{
    CoreEnv env;
    SetFigure({{3, 1, 0}}, "A");
    // The square would be 1e-60, far below the smallest single-precision number, about 1.4e-45.
    // Worked out in single precision, the squared length would be 0 and the division by it would
    // fail.
    ASSERT_TRUE(ReflectInLine(0, 0, 1e-30f, 0)); // the x axis; squares of 1e-30 underflow
    EXPECT_EQ(gChouten[0], (Zahyo{3, -1, 0}));
}

TEST(Curriculum, AnEmptyFigureAcceptsEveryMove)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    // Slot 0 is filled although the count is 0, so a move that ignored the count and touched the
    // slot would be seen.
    gChouten[0] = {5, 5, 5};
    gChoutenCount = 0;
    // With no vertex to move, valid parameters still give true and no message: an empty figure is
    // not an error.
    EXPECT_TRUE(TranslateByVector(1, 2, 3));
    EXPECT_TRUE(RotateAboutCentre(2, 1, 0, 90, 0, 0, 1));
    EXPECT_TRUE(ReflectInLine(0, 0, 1, 2));
    EXPECT_TRUE(ReflectInPoint(2, 1, 0));
    EXPECT_TRUE(ScaleFromCentre(2, 1, 0, 3));
    EXPECT_EQ(gChouten[0], (Zahyo{5, 5, 5}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A move and the way to read its values back. Both sides are of type Move, so the comparison
// covers the kind of move as well as its numbers.
struct StoreRow {
    const char* name;
    Move move;
    // Called after StoreMove, since it reads the globals at that moment; a value read while the
    // table is built would be out of date.
    std::function<Move()> stored; // the command's values read back
};

void PrintTo(const StoreRow& row, std::ostream* os) { *os << row.name; }

class StoredValues : public ::testing::TestWithParam<StoreRow> {};

// Every value of a move lands in its own field: no two values of a row are alike.
TEST_P(StoredValues, AreTheMovesOwnAsIfTypedIntoItsDialog)
{
    CoreEnv env;
    const StoreRow& r = GetParam();
    StoreMove(r.move);
    EXPECT_EQ(r.stored(), r.move);
}

// The vector, turn, line, point and dilation are read back through their Stored functions; the
// other four moves are put together from the globals that the basic steps use. The signs and sizes
// differ within each row, so two swapped fields or a lost sign would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValues,
    ::testing::Values(
        StoreRow{"vector", VectorTranslation{3, -2, 5}, [] { return Move(StoredVector()); }},
        StoreRow{"translation", Translation{-4, 6, 7},
                 [] {
                     return Move(Translation{gIdouX, gIdouY, gIdouZ});
                 }},
        StoreRow{"turn", CentreRotation{2, -1, 3, 45, 4, -5, 6}, [] { return Move(StoredTurn()); }},
        StoreRow{"line", LineReflection{1, -2, 3, -4}, [] { return Move(StoredLine()); }},
        StoreRow{"point", PointReflection{2, -3, 4}, [] { return Move(StoredPoint()); }},
        StoreRow{"dilation", Dilation{-1, 2, -3, 4}, [] { return Move(StoredDilation()); }},
        StoreRow{"rotation", AxisRotation{60, 1, -2, 3},
                 [] {
                     // The angle comes first in AxisRotation, before the three parts of the axis.
                     return Move(AxisRotation{gRotateAngle, gRotateX, gRotateY, gRotateZ});
                 }},
        StoreRow{"scaling", Scaling{2, -3, 4},
                 [] {
                     return Move(Scaling{gScaleX, gScaleY, gScaleZ});
                 }},
        StoreRow{"half_turn_axis", AxisReflection{1, -2, 3},
                 [] {
                     return Move(AxisReflection{gTaishoX, gTaishoY, gTaishoZ});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RotateAboutCentre, LeavesItsMatrixAsTheLastRotation)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}}, "A");
    // The axis (1, 2, 2) has length 3, so it is not a unit vector and all three of its parts take
    // part in the matrix.
    ASSERT_TRUE(RotateAboutCentre(2, 1, 0, 30, 1, 2, 2));
    const std::array<Zahyo, 3> want = RotationMatrix(30, 1, 2, 2);
    // The centre (2, 1, 0) leaves no trace in RotM: the rows equal those of a plain rotation by
    // the same angle and axis. They are compared exactly, so both must come from the same
    // arithmetic.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RotM[i], want[i]) << "row " << i;
}

} // namespace
