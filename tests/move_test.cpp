/*
 * Checks moves as plain values: what is refused, how a move is reported, where it takes a figure,
 * and which marker and motion belong to it. Moved applies a move to a Figure and AffineOf gives
 * the same move as a map, so many tests compute a point both ways and compare. Exact equality is
 * asked where grid points must land on grid points, tolerances where single precision rounds. The
 * tables feed parameterised tests, and SomeMoves supplies the moves for the tests of inverses and
 * combinations. Only the test that guards the current figure needs a CoreEnv.
 */
#include "geometry/move.h"

#include "model/figure.h"
#include "support/core_env.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The third vertex has a z of its own, so that a mistake in the third row or column of a map shows
// up too.
Figure Triangle()
{
    Figure f;
    f.vertices[0] = {1, 1, 0};
    f.vertices[1] = {5, 1, 0};
    f.vertices[2] = {1, 4, 2};
    f.vertices[3] = {7, 7, 7}; // beyond the count: never moved
    f.count = 3;
    f.wire = u"A-B-C-A";
    return f;
}

// Applies the linear part a and then the shift t, computing in double and rounding to float once
// at the end. This is the reference that Moved is measured against, so it must not round in
// between.
Zahyo Mapped(const Affine& f, const Zahyo& v)
{
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = f.a[i][0] * v.x + f.a[i][1] * v.y + f.a[i][2] * v.z + f.t[i];
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
}

struct RefusalRow {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    Move move;
    const char* message; // nullptr: accepted
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure in
// place of its raw bytes.
void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class MoveRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(MoveRefusal, NamesWhatIsWrongOrNothing)
{
    const RefusalRow& r = GetParam();
    const std::optional<std::u16string> refusal = Refusal(r.move);
    if (!r.message) {
        // The streamed text is evaluated only when the check fails, that is when there is a
        // refusal, so an empty optional is never dereferenced.
        EXPECT_FALSE(refusal) << ToUtf8(*refusal);
        return;
    }
    // Stops the test when there is no refusal, because the next line dereferences it.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(ToUtf8(*refusal), r.message);
}

const char* const kDamaged = "座標が大きすぎるか数値ではないため、移動できません。";

// Pins the order of the checks as well as the messages. A zero angle is named before a zero axis,
// and in a lesson move a value that is not finite before either. The limits are exact: 1e-6 along
// z is a vector, points 1e-30 apart make a line, and -3.4e38 is still a finite float. A scaling is
// refused only when all three factors are 1. NaN passes in Translation but is refused in
// VectorTranslation.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveRefusal,
    ::testing::Values(
        RefusalRow{"zero_vector", Translation{0, 0, 0}, "移動量が x=0,y=0,z=0 です。"},
        RefusalRow{"vector_along_z_only", Translation{0, 0, 1e-6f}, nullptr},
        RefusalRow{"zero_angle", AxisRotation{0, 0, 0, 1}, "回転角が０です。"},
        RefusalRow{"zero_axis", AxisRotation{30, 0, 0, 0}, "軸ベクトルが不正です。"},
        RefusalRow{"zero_angle_before_zero_axis", AxisRotation{0, 0, 0, 0}, "回転角が０です。"},
        RefusalRow{"unit_scaling", Scaling{1, 1, 1}, "拡大率が x=1,y=1,z=1 です。"},
        RefusalRow{"scaling_one_axis_unit", Scaling{1, 1, 2}, nullptr},
        RefusalRow{"reflection_zero_axis", AxisReflection{0, 0, 0}, "軸ベクトルが不正です。"},
        RefusalRow{"buttons_vector_nan_is_not_checked", Translation{kNaN, 0, 0}, nullptr},
        RefusalRow{"lesson_vector_nan", VectorTranslation{kNaN, 0, 0}, kDamaged},
        RefusalRow{"lesson_vector_zero", VectorTranslation{0, 0, 0}, "移動量が x=0,y=0,z=0 です。"},
        RefusalRow{"centre_not_finite_before_angle", CentreRotation{INFINITY, 0, 0, 0, 0, 0, 1},
                   kDamaged},
        RefusalRow{"centre_rotation_zero_axis", CentreRotation{1, 1, 0, 90, 0, 0, 0},
                   "軸ベクトルが不正です。"},
        RefusalRow{"line_of_equal_points", LineReflection{1, 2, 1, 2}, "直線の2点が同じです。"},
        RefusalRow{"line_nearly_a_point", LineReflection{0, 0, 0, 1e-30f}, nullptr},
        RefusalRow{"line_not_finite", LineReflection{0, kNaN, 0, 0}, kDamaged},
        RefusalRow{"point_not_finite", PointReflection{0, 0, -INFINITY}, kDamaged},
        RefusalRow{"point_far", PointReflection{-3.4e38f, 0, 0}, nullptr},
        RefusalRow{"factor_zero", Dilation{0, 0, 0, 0}, "倍率が０です。"},
        RefusalRow{"factor_one", Dilation{2, 1, 0, 1}, "倍率が１です。"},
        RefusalRow{"factor_minus_one", Dilation{2, 1, 0, -1}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReportRow {
    const char* name;
    Move move;
    const char* line;
};

void PrintTo(const ReportRow& row, std::ostream* os) { *os << row.name; }

class MoveReport : public ::testing::TestWithParam<ReportRow> {};

TEST_P(MoveReport, UsesTheNumberToTextRule)
{
    EXPECT_EQ(ToUtf8(Report(GetParam().move)), GetParam().line);
}

// A number that is not negative gets a space where the minus sign would stand, hence "( 2,-.5, 0)"
// and the two spaces before 30°. The buttons' moves drop the zero before the point (.8), while the
// lesson moves keep it (0.5), round 1.23456 to 1.2346 and write 1e10 in full. A centre rotation
// names its axis unless it is (0, 0, 1).
INSTANTIATE_TEST_SUITE_P(
    Table, MoveReport,
    ::testing::Values(
        ReportRow{"translation", Translation{2, -0.5f, 0}, "平行移動( 2,-.5, 0)"},
        ReportRow{"vector", VectorTranslation{3, 2, 0}, "平行移動( 3, 2, 0)"},
        ReportRow{"rotation", AxisRotation{30, 0, 0, 1}, "回転移動( 0, 0, 1)  30°"},
        ReportRow{"scaling", Scaling{0.8f, 2, 0}, "拡大縮小( .8, 2, 0)"},
        ReportRow{"reflection", AxisReflection{1, 0, 0}, "対称移動( 1, 0, 0)"},
        ReportRow{"centre_rotation", CentreRotation{2, 1, 0, 90, 0, 0, 1},
                  "回転移動 中心( 2, 1, 0)  90°"},
        ReportRow{"centre_rotation_other_axis", CentreRotation{0, 0, 0, -45, 1, 0, 0},
                  "回転移動 中心( 0, 0, 0) 軸( 1, 0, 0) -45°"},
        ReportRow{"line", LineReflection{0, 0, 1, 1}, "対称移動 直線( 0, 0)-( 1, 1)"},
        ReportRow{"point", PointReflection{2, 1, 0}, "点対称移動 中心( 2, 1, 0)"},
        ReportRow{"dilation", Dilation{-2, -1, 0, 2}, "拡大縮小 中心(-2,-1, 0) 倍率 2"},
        // The lesson moves write numbers as the worksheet does, spaced as before.
        ReportRow{"vector_school_numbers", VectorTranslation{0.5f, -0.25f, 1e10f},
                  "平行移動( 0.5,-0.25, 10000000000)"},
        ReportRow{"centre_rotation_school_numbers", CentreRotation{0.5f, 0, 0, -22.5f, 0.5f, 0, 1},
                  "回転移動 中心( 0.5, 0, 0) 軸( 0.5, 0, 1) -22.5°"},
        ReportRow{"line_school_numbers", LineReflection{3, -2, 3, 0.25f},
                  "対称移動 直線( 3,-2)-( 3, 0.25)"},
        ReportRow{"point_school_numbers", PointReflection{1.23456f, 0, 0},
                  "点対称移動 中心( 1.2346, 0, 0)"},
        ReportRow{"dilation_school_numbers", Dilation{2, 1, 0, -0.5f},
                  "拡大縮小 中心( 2, 1, 0) 倍率-0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Like ReportRow, with the form that is passed to Report as its second argument.
struct FormRow {
    const char* name;
    Move move;
    ReportForm form;
    const char* line;
};

void PrintTo(const FormRow& row, std::ostream* os) { *os << row.name; }

class LessonReportForm : public ::testing::TestWithParam<FormRow> {};

// In the plane a lesson move's line writes (x, y) with the worksheet's numbers; a clockwise turn
// names its direction with the angle turned that way.
TEST_P(LessonReportForm, WritesThePlaneWithoutZAndNamesAClockwiseTurn)
{
    EXPECT_EQ(ToUtf8(Report(GetParam().move, GetParam().form)), GetParam().line);
}

// The first flag selects the notation of the plane, the second the wording for a clockwise turn.
constexpr ReportForm kPlane{true, false};
constexpr ReportForm kClockwise{true, true};

// The same turn of -90 is written as -90° with kPlane and as 時計回り 90° with kClockwise: the word
// replaces the sign. In the plane z is dropped and numbers are separated by a comma and a space,
// without the place for a sign. A default ReportForm gives the line with z, and the buttons'
// Translation prints the same whatever the form.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonReportForm,
    ::testing::Values(
        FormRow{"vector", VectorTranslation{3, -2, 0}, kPlane, "平行移動(3, -2)"},
        FormRow{"turn", CentreRotation{2, 1, 0, 90, 0, 0, 1}, kPlane, "回転移動 中心(2, 1) 90°"},
        FormRow{"turn_clockwise", CentreRotation{2, 1, 0, -90, 0, 0, 1}, kClockwise,
                "回転移動 中心(2, 1) 時計回り 90°"},
        FormRow{"turn_negative_counter", CentreRotation{2, 1, 0, -90, 0, 0, 1}, kPlane,
                "回転移動 中心(2, 1) -90°"},
        FormRow{"turn_half", CentreRotation{0.5f, -1, 0, 180, 0, 0, 1}, kPlane,
                "回転移動 中心(0.5, -1) 180°"},
        FormRow{"line", LineReflection{0, 0, 1, 1}, kPlane, "対称移動 直線(0, 0)-(1, 1)"},
        FormRow{"line_halves", LineReflection{-0.5f, 0, 0.5f, 2}, kPlane,
                "対称移動 直線(-0.5, 0)-(0.5, 2)"},
        FormRow{"point", PointReflection{1, 0, 0}, kPlane, "点対称移動 中心(1, 0)"},
        FormRow{"dilation", Dilation{-2, -1, 0, 2}, kPlane, "拡大縮小 中心(-2, -1) 倍率 2"},
        FormRow{"dilation_half", Dilation{0, 0.5f, 0, -0.5f}, kPlane,
                "拡大縮小 中心(0, 0.5) 倍率 -0.5"},
        FormRow{"space_keeps_its_line", CentreRotation{2, 1, 0, 90, 0, 0, 1}, ReportForm{},
                "回転移動 中心( 2, 1, 0)  90°"},
        FormRow{"buttons_ignore_the_form", Translation{2, -0.5f, 0}, kPlane,
                "平行移動( 2,-.5, 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// One point and its image. The expected values can all be compared without a tolerance, because
// they are the floats nearest to the true results.
struct ExactRow {
    const char* name;
    Move move;
    Zahyo from;
    Zahyo to; // exactly
};

void PrintTo(const ExactRow& row, std::ostream* os) { *os << row.name; }

class LessonMoveExact : public ::testing::TestWithParam<ExactRow> {};

// Quarter and half turns, point reflections and scalings of grid points about grid points land
// on grid points exactly: each coordinate computed in double and rounded once.
TEST_P(LessonMoveExact, LandsOnTheGridPointExactly)
{
    const ExactRow& r = GetParam();
    Figure f;
    f.vertices[0] = r.from;
    f.count = 1;
    // Goes through Moved and not through the affine map, so it is the path that changes a figure
    // that is tested here.
    const Zahyo v = Moved(f, r.move).vertices[0];
    // Plain equality, so an error in the last bit fails, while a result of -0 still equals 0.
    EXPECT_EQ(v.x, r.to.x);
    EXPECT_EQ(v.y, r.to.y);
    EXPECT_EQ(v.z, r.to.z);
}

// The first row in numbers: (1, 4) is offset by (-1, 3) from the centre (2, 1), a quarter turn
// makes that (-3, -1), and adding the centre gives (-1, 0). About the x axis, y turns towards z:
// the offset (2, 2, 0) becomes (2, 0, 2). An angle of 450 has to act as 90. For the halving, 1 +
// 0.5 (4 - 1) = 2.5.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonMoveExact,
    ::testing::Values(
        ExactRow{"quarter_turn_of_triangles_c",
                 CentreRotation{2, 1, 0, 90, 0, 0, 1},
                 {1, 4, 0},
                 {-1, 0, 0}},
        ExactRow{"quarter_turn_to_the_centre_line",
                 CentreRotation{2, 1, 0, 90, 0, 0, 1},
                 {3, 1, 0},
                 {2, 2, 0}},
        ExactRow{"clockwise_quarter", CentreRotation{2, 1, 0, -90, 0, 0, 1}, {1, 4, 0}, {5, 2, 0}},
        ExactRow{"half_turn", CentreRotation{0.5f, 0.5f, 0, 180, 0, 0, 1}, {3, -2, 0}, {-2, 3, 0}},
        ExactRow{"three_quarters", CentreRotation{-1, 2, 0, 270, 0, 0, 1}, {0, 0, 0}, {-3, 1, 0}},
        ExactRow{"five_quarters", CentreRotation{0, 0, 0, 450, 0, 0, 1}, {3, 1, 0}, {-1, 3, 0}},
        ExactRow{"quarter_about_x", CentreRotation{0, 1, 1, 90, 1, 0, 0}, {2, 3, 1}, {2, 1, 3}},
        ExactRow{"scaling_from_a_grid_centre", Dilation{-2, -1, 0, 2}, {1, 0.5f, 0}, {4, 2, 0}},
        ExactRow{"halving", Dilation{1, 1, 1, 0.5f}, {2, 4, -3}, {1.5f, 2.5f, -1}},
        ExactRow{"negative_factor", Dilation{1, 0, 0, -3}, {2, 1, 0}, {-2, -3, 0}},
        ExactRow{"point_reflection", PointReflection{1, 0, 2}, {3.5f, 2, -1}, {-1.5f, -2, 5}},
        // Rounded once, not at each step: 0.1 + 3 (2.9 - 0.1) is 8.5, not 8.500001.
        ExactRow{"scaling_rounded_once", Dilation{0.1f, 0, 0, 3}, {2.9f, 0, 0}, {8.5f, 0, 0}},
        ExactRow{"point_reflection_rounded_once",
                 PointReflection{0.1f, 0, 0},
                 {0.7f, 0, 0},
                 {-0.5f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons' 回転移動 keeps its single-precision sine and cosine and their traces.
TEST(Move, TheButtonsRotationKeepsItsSinglePrecisionTraces)
{
    Figure f;
    f.vertices[0] = {1, 0, 0};
    f.count = 1;
    const Zahyo v = Moved(f, AxisRotation{90, 0, 0, 1}).vertices[0];
    // The cosine of 90 degrees converted to single precision is not quite 0. Snapping it to 0, as
    // the lesson rotation effectively does, would change what the buttons' rotation leaves in the
    // figure.
    EXPECT_EQ(v.x, -4.371139e-08f);
    EXPECT_EQ(v.y, 1);
}

// Four quarter turns about a grid point give the figure back bit for bit.
TEST(Move, FourQuarterTurnsGiveTheFigureBack)
{
    const Figure f = Triangle();
    const Move quarter = CentreRotation{2, 1, 0, 90, 0, 0, 1};
    // Passing a list applies its moves in turn, each to the result of the one before. Errors would
    // therefore add up over the four turns, and the comparison allows none.
    EXPECT_EQ(Moved(f, std::vector<Move>(4, quarter)), f);
}

// Moves of all the kinds in this document, with tilted axes, negative factors and centres off the
// origin. The tests below need an inverse for each entry, so a refused move or a dilation by 0
// does not belong here. A zero factor in Scaling is allowed, because it leaves its axis alone and
// can still be undone.
const std::vector<Move>& SomeMoves()
{
    static const std::vector<Move> moves = {
        Translation{1.5f, -2, 0.25f},
        AxisRotation{30, 0.3f, -1, 2},
        Scaling{0.8f, 2, 0},
        Scaling{0, -1.5f, 2}, // a factor of 0 on each axis in turn leaves that axis
        Scaling{3, 0, 0.5f},
        AxisReflection{1, 1, 0},
        VectorTranslation{3, 2, -1},
        CentreRotation{2, 1, 0, 90, 0, 0, 1},
        CentreRotation{-1, 2, 3, 22, 1, 2, 2},
        LineReflection{-2, 3, 4, -1.5f},
        PointReflection{2, 1, -1},
        Dilation{-2, -1, 0, -0.5f},
    };
    return moves;
}

// The affine map of each move agrees with what applying it computes in single precision.
TEST(Move, ItsAffineMapIsWhatApplyingItDoes)
{
    const Figure f = Triangle();
    for (const Move& m : SomeMoves()) {
        const Figure moved = Moved(f, m);
        const Affine a = AffineOf(m);
        for (int i = 0; i < f.count; ++i) {
            const Zahyo want = Mapped(a, f.vertices[i]);
            // The tolerance covers the rounding of coordinates in single precision; the reference
            // itself is computed in double. A failure names the move by its report.
            EXPECT_NEAR(moved.vertices[i].x, want.x, 2e-5) << ToUtf8(Report(m)) << " vertex " << i;
            EXPECT_NEAR(moved.vertices[i].y, want.y, 2e-5) << ToUtf8(Report(m)) << " vertex " << i;
            EXPECT_NEAR(moved.vertices[i].z, want.z, 2e-5) << ToUtf8(Report(m)) << " vertex " << i;
        }
        // The fourth vertex lies beyond the count and has to keep its value even though the array
        // has room for it.
        EXPECT_EQ(moved.vertices[3].x, 7) << "a vertex beyond the count moved";
        EXPECT_EQ(moved.wire, f.wire);
    }
}

TEST(Move, MovingAFigureValueLeavesTheCurrentFigureAlone)
{
    // There is a current figure only with the environment in place; the other tests here work on
    // values alone.
    CoreEnv env;
    SetFigure({{1, 1}, {5, 1}}, "A-B");
    const Figure before = CurrentFigure();
    // The order shows in the numbers: (1 + 1) · 2 = 4 and (5 + 1) · 2 = 12, where scaling first
    // would give 3 and 11.
    const Figure moved =
        Moved(before, std::vector<Move>{Translation{1, 0, 0}, Dilation{0, 0, 0, 2}});
    EXPECT_EQ(CurrentFigure(), before);
    EXPECT_EQ(moved.vertices[0].x, 4);
    EXPECT_EQ(moved.vertices[1].x, 12);
    // A refused move leaves the value as it was.
    EXPECT_EQ(Moved(before, Translation{0, 0, 0}), before);
}

TEST(Move, TheInverseTakesTheFigureBack)
{
    const Figure f = Triangle();
    for (const Move& m : SomeMoves()) {
        const std::optional<Move> back = Inverse(m);
        // Must stop the test when there is no inverse, since the next lines dereference it.
        ASSERT_TRUE(back) << ToUtf8(Report(m));
        // Both moves go through single precision, so the figure comes back within the tolerance
        // and not bit for bit.
        const Figure there = Moved(Moved(f, m), *back);
        for (int i = 0; i < f.count; ++i) {
            EXPECT_NEAR(there.vertices[i].x, f.vertices[i].x, 1e-5) << ToUtf8(Report(m));
            EXPECT_NEAR(there.vertices[i].y, f.vertices[i].y, 1e-5) << ToUtf8(Report(m));
            EXPECT_NEAR(there.vertices[i].z, f.vertices[i].z, 1e-5) << ToUtf8(Report(m));
        }
    }
    // A factor of 0 takes all points to the centre, so where they came from is lost and there is
    // no move back.
    EXPECT_FALSE(Inverse(Dilation{0, 0, 0, 0}));
}

TEST(Move, CombinedMapsAreExactOnTheGrid)
{
    // Reflections in x = 0 and then in x = 3 make the translation by (6, 0).
    const Affine twice =
        Then(AffineOf(LineReflection{0, 0, 0, 1}), AffineOf(LineReflection{3, 0, 3, 1}));
    // x goes to -x and then to 6 - (-x) = x + 6. The maps are compared exactly, so the reflections
    // may leave no rounding traces in the matrix or the shift.
    EXPECT_EQ(twice, AffineOf(Translation{6, 0, 0}));
    // Reflections in both axes make the half turn about the origin.
    const Affine both =
        Then(AffineOf(LineReflection{0, 0, 1, 0}), AffineOf(LineReflection{0, 0, 0, 1}));
    EXPECT_EQ(both, AffineOf(CentreRotation{0, 0, 0, 180, 0, 0, 1}));
    // The z row stays (0, 0, 1): reflection in a line of the plane does not touch the height.
    EXPECT_EQ(both.a, (std::array<std::array<double, 3>, 3>{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}));
    // A quarter turn about (2, 1) takes (3, 1) exactly to (2, 2).
    const Zahyo p = Mapped(AffineOf(CentreRotation{2, 1, 0, 90, 0, 0, 1}), {3, 1, 0});
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 2);
    // Applied first, then second: the order counts.
    const Affine ts = Then(AffineOf(Translation{1, 0, 0}), AffineOf(Dilation{0, 0, 0, 2}));
    // The origin moves to 1 and is then doubled to 2. The other order would double 0 first and end
    // at 1.
    EXPECT_EQ(Mapped(ts, {0, 0, 0}).x, 2);
}

TEST(Move, MarkersAndMotions)
{
    // A translation has no fixed point to mark, whether it comes from the buttons or from a
    // lesson.
    EXPECT_EQ(MarkerOf(Translation{1, 0, 0}).kind, Marker::Kind::None);
    EXPECT_EQ(MarkerOf(VectorTranslation{1, 0, 0}).kind, Marker::Kind::None);
    const Marker centre = MarkerOf(Dilation{2, -1, 3, 2});
    EXPECT_EQ(centre.kind, Marker::Kind::Centre);
    EXPECT_EQ(centre.centre.x, 2);
    EXPECT_EQ(centre.centre.y, -1);
    EXPECT_EQ(centre.centre.z, 3);
    EXPECT_EQ(MarkerOf(PointReflection{1, 2, 0}).centre.y, 2);
    EXPECT_EQ(MarkerOf(CentreRotation{4, 5, 0, 90, 0, 0, 1}).centre.x, 4);
    const Marker line = MarkerOf(LineReflection{1, 2, 3, 4});
    EXPECT_EQ(line.kind, Marker::Kind::Line);
    EXPECT_EQ(line.x1, 1);
    EXPECT_EQ(line.y1, 2);
    EXPECT_EQ(line.x2, 3);
    EXPECT_EQ(line.y2, 4);

    // The second argument is the number of dimensions. A turn is an arc only in the plane and
    // about an axis along z; its angle then takes the sign of the axis, so 90 about -z becomes
    // -90.
    const Motion arc = MotionOf(CentreRotation{2, 1, 0, 90, 0, 0, -1}, 2);
    EXPECT_EQ(arc.path, Motion::Path::Arc);
    EXPECT_EQ(arc.angle, -90) << "turning about -z runs the other way on the screen";
    EXPECT_EQ(arc.centre.x, 2);
    // The same turn about z that makes an arc in the plane is shown as a straight path in space.
    EXPECT_EQ(MotionOf(CentreRotation{2, 1, 0, 90, 0, 0, 1}, 3).path, Motion::Path::Straight);
    EXPECT_EQ(MotionOf(AxisRotation{30, 1, 0, 0}, 2).path, Motion::Path::Straight);
    EXPECT_EQ(MotionOf(AxisRotation{30, 0, 0, 1}, 2).path, Motion::Path::Arc);
    // A dilation moves points along rays from its centre in space as well, unlike a turn, whose
    // arc is kept to the plane.
    EXPECT_EQ(MotionOf(Dilation{1, 2, 0, 3}, 3).path, Motion::Path::Ray);
    EXPECT_EQ(MotionOf(LineReflection{0, 0, 1, 1}, 2).path, Motion::Path::Straight);
}

// Two moves combined map every point where applying the first, then the second, takes it.
TEST(Move, CombinedMapsApplyTheFirstMoveFirst)
{
    const Figure f = Triangle();
    // Takes each ordered pair, a move with itself included, so both orders of two different moves
    // are checked.
    for (const Move& first : SomeMoves()) {
        for (const Move& second : SomeMoves()) {
            // Here the figure is rounded to single precision after each move, while the combined
            // map rounds only once at the end.
            const Figure moved = Moved(f, std::vector<Move>{first, second});
            const Affine both = Then(AffineOf(first), AffineOf(second));
            for (int i = 0; i < f.count; ++i) {
                const Zahyo want = Mapped(both, f.vertices[i]);
                const Zahyo& got = moved.vertices[i];
                const std::string what = ToUtf8(Report(first)) + " then " + ToUtf8(Report(second));
                // The tolerance grows with the size of the coordinate, as the spacing of floats
                // does: about 1e-4 near 0 and 1.1e-3 at 10. Without the 1 a wanted value of 0
                // would allow no error at all.
                EXPECT_NEAR(got.x, want.x, 1e-4 * (1 + std::fabs(want.x))) << what << " " << i;
                EXPECT_NEAR(got.y, want.y, 1e-4 * (1 + std::fabs(want.y))) << what << " " << i;
                EXPECT_NEAR(got.z, want.z, 1e-4 * (1 + std::fabs(want.z))) << what << " " << i;
            }
        }
    }
}

struct TurnRow {
    const char* name;
    float angle;
    float x, y; // where the turn about (2, 1) takes (3, 1)
};

void PrintTo(const TurnRow& row, std::ostream* os) { *os << row.name; }

class QuarterTurnMap : public ::testing::TestWithParam<TurnRow> {};

// Tests the map of AffineOf itself, apart from Moved. The offset (1, 0) from the centre becomes
// (0, 1) at 90 degrees, giving (2, 2), and (0, -1) at -90, giving (2, 0).
TEST_P(QuarterTurnMap, NamesGridPointsExactlyInEitherDirection)
{
    const TurnRow& r = GetParam();
    const Zahyo p = Mapped(AffineOf(CentreRotation{2, 1, 0, r.angle, 0, 0, 1}), {3, 1, 0});
    EXPECT_EQ(p.x, r.x);
    EXPECT_EQ(p.y, r.y);
    EXPECT_EQ(p.z, 0);
}

// Angles a full turn apart must give the same point exactly: 270 and -90 both reach (2, 0), 450
// and 90 both (2, 2), and 360 returns to (3, 1).
INSTANTIATE_TEST_SUITE_P(
    Table, QuarterTurnMap,
    ::testing::Values(TurnRow{"quarter", 90, 2, 2}, TurnRow{"quarter_back", -90, 2, 0},
                      TurnRow{"half", 180, 1, 1}, TurnRow{"half_back", -180, 1, 1},
                      TurnRow{"three_quarters", 270, 2, 0},
                      TurnRow{"three_quarters_back", -270, 2, 2},
                      TurnRow{"five_quarters", 450, 2, 2},
                      TurnRow{"five_quarters_back", -450, 2, 0}, TurnRow{"full", 360, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes all the fields as text, so that one comparison covers them and a failure shows both
// markers in full. Numbers get six decimals, so smaller differences do not show, but -0 is written
// unlike 0 and would fail.
std::string Describe(const Marker& m)
{
    return std::to_string(static_cast<int>(m.kind)) + " (" + std::to_string(m.centre.x) + ", " +
           std::to_string(m.centre.y) + ", " + std::to_string(m.centre.z) + ") (" +
           std::to_string(m.x1) + ", " + std::to_string(m.y1) + ")-(" + std::to_string(m.x2) +
           ", " + std::to_string(m.y2) + ")";
}

// The expected marker is given whole, so the fields that a kind does not use are compared as well
// and must keep their defaults.
struct MarkerRow {
    const char* name;
    Move move;
    Marker marker;
};

void PrintTo(const MarkerRow& row, std::ostream* os) { *os << row.name; }

class MoveMarker : public ::testing::TestWithParam<MarkerRow> {};

TEST_P(MoveMarker, IsWhatTheMoveTurnsAbout)
{
    EXPECT_EQ(Describe(MarkerOf(GetParam().move)), Describe(GetParam().marker));
}

constexpr Marker::Kind kCentre = Marker::Kind::Centre;

// An empty marker means no marker. Moves about the origin get none, even the rotation and the half
// turn, which do have an axis. A line carries its two points and leaves the centre at its default,
// hence the empty braces in front of its coordinates.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveMarker,
    ::testing::Values(
        MarkerRow{"translation", Translation{1, 2, 3}, {}},
        MarkerRow{"vector", VectorTranslation{1, 2, 3}, {}},
        MarkerRow{"rotation_about_the_origin", AxisRotation{30, 1, 2, 3}, {}},
        MarkerRow{"scaling", Scaling{2, 3, 4}, {}},
        MarkerRow{"half_turn_about_an_axis", AxisReflection{1, 2, 3}, {}},
        MarkerRow{"centre_rotation", CentreRotation{4, 5, 6, 90, 0, 0, 1}, {kCentre, {4, 5, 6}}},
        MarkerRow{"point", PointReflection{1, -2, 3}, {kCentre, {1, -2, 3}}},
        MarkerRow{"dilation", Dilation{-1, 2, -3, 2}, {kCentre, {-1, 2, -3}}},
        MarkerRow{"line", LineReflection{1, 2, 3, 4}, {Marker::Kind::Line, {}, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same comparison by text for motions. The angle is part of it, so a path that is not an arc
// has to leave the angle at 0.
std::string Describe(const Motion& m)
{
    return std::to_string(static_cast<int>(m.path)) + " (" + std::to_string(m.centre.x) + ", " +
           std::to_string(m.centre.y) + ", " + std::to_string(m.centre.z) + ") " +
           std::to_string(m.angle);
}

struct MotionRow {
    const char* name;
    Move move;
    // 2 for the plane, 3 for space; the same move may have a different path in each.
    int dim;
    Motion motion;
};

void PrintTo(const MotionRow& row, std::ostream* os) { *os << row.name; }

class MoveMotion : public ::testing::TestWithParam<MotionRow> {};

TEST_P(MoveMotion, IsThePathThePointsTake)
{
    const MotionRow& r = GetParam();
    EXPECT_EQ(Describe(MotionOf(r.move, r.dim)), Describe(r.motion));
}

constexpr Motion::Path kArc = Motion::Path::Arc;
constexpr Motion::Path kRay = Motion::Path::Ray;

// Empty braces stand for the default motion, a straight path without centre or angle. Only the
// direction of the axis counts and not its length: (0, 0, 2) keeps the 30 degrees and (0, 0, -2)
// makes them -30. Any tilt away from z gives a straight path even in the plane. A centre is passed
// on with its z, also for an arc in the plane.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveMotion,
    ::testing::Values(
        MotionRow{"turn_about_z_in_the_plane", AxisRotation{30, 0, 0, 2}, 2, {kArc, {}, 30}},
        MotionRow{
            "turn_about_minus_z_in_the_plane", AxisRotation{30, 0, 0, -2}, 2, {kArc, {}, -30}},
        MotionRow{"turn_about_a_tilted_axis_in_the_plane", AxisRotation{30, 0, 1, 1}, 2, {}},
        MotionRow{"turn_about_x_in_the_plane", AxisRotation{30, 1, 0, 0}, 2, {}},
        MotionRow{"turn_about_z_in_space", AxisRotation{30, 0, 0, 1}, 3, {}},
        MotionRow{"centre_turn_in_the_plane",
                  CentreRotation{2, -1, 3, 45, 0, 0, 1},
                  2,
                  {kArc, {2, -1, 3}, 45}},
        MotionRow{
            "centre_turn_about_a_tilted_axis", CentreRotation{2, -1, 0, 45, 0, .5f, 1}, 2, {}},
        MotionRow{"centre_turn_in_space", CentreRotation{2, -1, 0, 45, 0, 0, 1}, 3, {}},
        MotionRow{"dilation_in_the_plane", Dilation{1, 2, 3, -2}, 2, {kRay, {1, 2, 3}, 0}},
        MotionRow{"dilation_in_space", Dilation{-1, -2, -3, 3}, 3, {kRay, {-1, -2, -3}, 0}},
        MotionRow{"translation", Translation{1, 2, 0}, 2, {}},
        MotionRow{"line", LineReflection{0, 0, 1, 2}, 2, {}},
        MotionRow{"point", PointReflection{1, 2, 0}, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
