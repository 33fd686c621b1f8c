/*
 * Checks how the figure held in the global array gChouten is translated, scaled, rotated and
 * reflected. A test creates a CoreEnv, puts vertices in place, sets the global parameters or
 * passes arguments, runs a step and reads gChouten back. A step returns true when it is accepted
 * and false when it is refused, and a refusal shows a message box. Some checks allow a small
 * tolerance; others demand exact floats or printed digits, because the rounding of the
 * single-precision arithmetic is itself held fixed.
 */
#include "geometry/transform.h"

#include "geometry/report_line.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Floats near 1 lie about 1.2e-7 apart, so this forgives ordinary rounding at the small
// coordinates used here but not a wrong formula.
constexpr float kTol = 1e-5f;

// Reads slot i whatever gChoutenCount says, so it can also look at slots outside the figure. A
// tolerance of 0 turns the check into exact equality.
void ExpectVertex(int i, float x, float y, float z, float tol = kTol)
{
    EXPECT_NEAR(gChouten[i].x, x, tol) << "vertex " << i;
    EXPECT_NEAR(gChouten[i].y, y, tol) << "vertex " << i;
    EXPECT_NEAR(gChouten[i].z, z, tol) << "vertex " << i;
}

TEST(Transform, StartValues)
{
    // Nothing is set after this, so the values read below are the ones a test finds when it
    // changes no parameter.
    CoreEnv env;
    EXPECT_EQ(FormatXYZ(gIdouX, gIdouY, gIdouZ), std::u16string(u"( 1, 0, 0)"));
    EXPECT_EQ(FormatXYZ(gRotateX, gRotateY, gRotateZ), std::u16string(u"( 0, 0, 1)"));
    EXPECT_EQ(gRotateAngle, 30);
    EXPECT_EQ(gScaleX, 0.8f);
    EXPECT_EQ(FormatXYZ(gTaishoX, gTaishoY, gTaishoZ), std::u16string(u"( 1, 0, 0)"));
    EXPECT_EQ(gIdouCount, 0);
    EXPECT_EQ(gRotateCount, 0);
    EXPECT_EQ(gScaleCount, 0);
    EXPECT_EQ(gDegToRad, 0x1.1df46ap-6f); // pi / 180 rounded to single precision, 0.01745329238
}

// Every value changed first, so that none is right only because it was never changed.
TEST(Transform, StartPutsEveryParameterBack)
{
    CoreEnv env;
    // 7 differs from each start value checked below (0, 1, 30, 0.8 and the radian factor), so a
    // parameter the call forgets shows up.
    gIdouX = gIdouY = gIdouZ = gIdouCount = 7;
    gRotateX = gRotateY = gRotateZ = gRotateAngle = gRotateCount = 7;
    gScaleX = gScaleY = gScaleZ = 7;
    gScaleCount = 7;
    gTaishoX = gTaishoY = gTaishoZ = 7;
    gDegToRad = 7;
    StartTransformParameters();
    EXPECT_EQ((std::vector<float>{gIdouX, gIdouY, gIdouZ, gIdouCount}),
              (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ((std::vector<float>{gRotateX, gRotateY, gRotateZ, gRotateAngle, gRotateCount}),
              (std::vector<float>{0, 0, 1, 30, 0}));
    EXPECT_EQ((std::vector<float>{gScaleX, gScaleY, gScaleZ}), (std::vector<float>{.8f, .8f, .8f}));
    EXPECT_EQ(gScaleCount, 0);
    EXPECT_EQ((std::vector<float>{gTaishoX, gTaishoY, gTaishoZ}), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(gDegToRad, 0x1.1df46ap-6f);
}

TEST(Transform, TranslationAddsTheVector)
{
    CoreEnv env;
    SetFigure({{2, 3, 0}}, "A");
    gIdouX = 1;
    gIdouY = 0;
    gIdouZ = 0;
    ASSERT_TRUE(TranslateFigure());
    ExpectVertex(0, 3, 3, 0);
    gIdouX = 0;
    gIdouY = 0;
    gIdouZ = 0.000001f;
    ASSERT_TRUE(TranslateFigure());
    // Needs tolerance 0: with the default 1e-5 the check would pass even if the shift of 0.000001
    // had been lost. It also shows that a tiny vector is not refused as zero.
    ExpectVertex(0, 3, 3, 0.000001f, 0);
}

TEST(Transform, AFullFigureMovesEveryVertexUpToTheLast)
{
    CoreEnv env;
    SetFigure({{0, 0, 0}}, "A");
    // SetFigure placed one vertex only; the array is filled and the count raised by hand to reach
    // the largest figure, with vertex i at x = i.
    for (int i = 0; i < MAXCHOUTEN; ++i) gChouten[i] = {static_cast<float>(i), 0, 0};
    gChoutenCount = MAXCHOUTEN;
    gIdouX = 1;
    gIdouY = 0;
    gIdouZ = 0;
    ASSERT_TRUE(TranslateFigure());
    ExpectVertex(0, 1, 0, 0);
    // The last vertex starts at x = MAXCHOUTEN - 1 and moves by 1. A loop that stopped one short
    // would leave it there.
    ExpectVertex(MAXCHOUTEN - 1, MAXCHOUTEN, 0, 0);
}

// Factors, then the coordinates expected from the vertex (1, 2, 3). The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct ScaleRow {
    const char* name;
    float sx, sy, sz;
    float x, y, z;
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace as the
// row; without it a failure would print raw bytes.
void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }

class Scaling : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(Scaling, FactorsOfZeroLeaveTheirCoordinate)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}}, "A");
    const ScaleRow& r = GetParam();
    gScaleX = r.sx;
    gScaleY = r.sy;
    gScaleZ = r.sz;
    ASSERT_TRUE(ScaleFigure());
    // A factor of 0 means unchanged, not flattened: factors (0, 2, 2) take (1, 2, 3) to (1, 4, 6),
    // where a plain product would give x = 0.
    ExpectVertex(0, r.x, r.y, r.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Scaling,
                         ::testing::Values(ScaleRow{"zero_two_two", 0, 2, 2, 1, 4, 6},
                                           ScaleRow{"z_only", 1, 1, 2, 1, 2, 6},
                                           ScaleRow{"mirror_x", -1, 1, 1, -1, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Angle in degrees and axis, then the vertex before and after the turn.
struct RotRow {
    const char* name;
    float angle, ax, ay, az;
    float x0, y0, z0;
    float x, y, z;
};

void PrintTo(const RotRow& row, std::ostream* os) { *os << row.name; }

class Rotation : public ::testing::TestWithParam<RotRow> {};

TEST_P(Rotation, TurnsAboutTheNormalisedAxis)
{
    CoreEnv env;
    const RotRow& r = GetParam();
    SetFigure({{r.x0, r.y0, r.z0}}, "A");
    // Angle and axis go in as arguments here, so the gRotate globals need no setting.
    ASSERT_TRUE(RotateAboutAxis(r.angle, r.ax, r.ay, r.az));
    ExpectVertex(0, r.x, r.y, r.z);
}

// The sense of the turn follows the axis: 90° about +z takes (1, 0, 0) to (0, 1, 0), while 30°
// about -z takes it to (cos 30°, -sin 30°). The axis (0, 0, 5) must give the same result as (0, 0,
// 1), which fails if its length is not divided out.
INSTANTIATE_TEST_SUITE_P(
    Table, Rotation,
    ::testing::Values(RotRow{"quarter_about_z", 90, 0, 0, 1, 1, 0, 0, 0, 1, 0},
                      RotRow{"quarter_about_long_z", 90, 0, 0, 5, 1, 0, 0, 0, 1, 0},
                      RotRow{"clockwise_about_minus_z", 30, 0, 0, -1, 1, 0, 0, 0.8660254f, -0.5f,
                             0},
                      RotRow{"minus_quarter_about_x", -90, 1, 0, 0, 0, 1, 0, 0, 0, -1},
                      RotRow{"full_turn", 360, 0, 1, 0, 1, 2, 3, 1, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotation, LeavesTheSinglePrecisionTrace)
{
    CoreEnv env;
    SetFigure({{1, 0, 0}}, "A");
    ASSERT_TRUE(RotateAboutAxis(90, 0, 0, 1));
    // 90 * gDegToRad lands slightly above pi / 2, so the cosine is this small negative number and
    // not 0. ExpectVertex would accept either.
    EXPECT_EQ(NumberText(gChouten[0].x), std::u16string(u"-4.371139E-08"));
}

// The sine and cosine are the true values rounded once to single precision, the same digits in
// every build: at 22° a C library's own single-precision sine is one unit off and gave -2.24764.
TEST(Rotation, UsesTheTrueSineRoundedOnce)
{
    CoreEnv env;
    SetFigure({{0, 6}, {6, 0}}, "A-B");
    ASSERT_TRUE(RotateAboutAxis(22, 0, 0, 1));
    EXPECT_EQ(ToUtf8(FormatXYZ(gChouten[0].x, gChouten[0].y, gChouten[0].z)),
              "(-2.247639, 5.563103, 0)");
    for (const float angle : {13.0f, 19.0f, 22.0f, 103.0f, 188.0f, 2880.0f}) {
        // The product is rounded to single precision before it is widened for the sine.
        // Multiplying in double would give another angle and other last digits. For 2880, eight
        // full turns, the expected sine is that of the unreduced product.
        const float t = angle * gDegToRad;
        // For a turn about z, m[0] is the image of (1, 0, 0), hence the cosine in x and the sine
        // in y.
        const std::array<Zahyo, 3> m = RotationMatrix(angle, 0, 0, 1);
        EXPECT_EQ(m[0].y, static_cast<float>(std::sin(static_cast<double>(t)))) << angle;
        EXPECT_EQ(m[0].x, static_cast<float>(std::cos(static_cast<double>(t)))) << angle;
    }
}

struct TraceRow {
    const char* name;
    float ax, ay, az;
    float x0, y0, z0;
    const char* text; // FormatXYZ of the vertex after twelve turns of 30 degrees
};

void PrintTo(const TraceRow& row, std::ostream* os) { *os << row.name; }

class RotationTrace : public ::testing::TestWithParam<TraceRow> {};

// A full turn in twelve steps about an oblique axis: the exact single-precision trace tells the
// products, their grouping and the order of the sums apart, where a coordinate axis cannot.
TEST_P(RotationTrace, TwelveStepsOfThirtyDegreesAboutAnObliqueAxis)
{
    CoreEnv env;
    const TraceRow& r = GetParam();
    SetFigure({{r.x0, r.y0, r.z0}}, "A");
    // Each turn starts from the rounded result of the one before, so the errors add up. Exact
    // arithmetic would end at the starting vertex.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(RotateAboutAxis(30, r.ax, r.ay, r.az));
    EXPECT_EQ(ToUtf8(FormatXYZ(gChouten[0].x, gChouten[0].y, gChouten[0].z)), r.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RotationTrace,
    ::testing::Values(
        TraceRow{"about_3_4_0_from_1_0_0", 3, 4, 0, 1, 0, 0,
                 "( .9999998,-7.450581E-09,-5.960464E-08)"},
        TraceRow{"about_3_4_0_from_1_2_3", 3, 4, 0, 1, 2, 3, "( 1, 2, 3)"},
        TraceRow{"about_0_1_1_from_1_2_0", 0, 1, 1, 1, 2, 0, "( 1, 2, 2.980232E-07)"},
        TraceRow{"about_0_1_1_from_1_2_3", 0, 1, 1, 1, 2, 3, "( .9999993, 1.999999, 2.999999)"},
        TraceRow{"about_0_1_1_from_minus_3_2_1", 0, 1, 1, -3, -2, -1, "(-3,-1.999999,-.9999995)"},
        TraceRow{"about_1_1_1_from_minus_3_3_1", 1, 1, 1, -3, -3, -1, "(-2.999999,-3,-.9999996)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reflection, HalfTurnsAreExactWhereTheGeneralRotationRounds)
{
    CoreEnv env;
    SetFigure({{1, 2, 3}}, "A");
    // The half turns run on from one another: (1, 2, 3), (1, -2, -3), (-1, -2, 3) and back to (1,
    // 2, 3), from which the point reflection negates all three.
    HalfTurnX();
    ExpectVertex(0, 1, -2, -3, 0);
    HalfTurnY();
    ExpectVertex(0, -1, -2, 3, 0);
    HalfTurnZ();
    ExpectVertex(0, 1, 2, 3, 0);
    PointReflect();
    ExpectVertex(0, -1, -2, -3, 0);

    SetFigure({{1, 2, 3}, {0, 1, 0}}, "A");
    gTaishoX = 1;
    gTaishoY = 0;
    gTaishoZ = 0;
    ASSERT_TRUE(ReflectFigure());
    ExpectVertex(0, 1, -2, -3);
    EXPECT_NE(gChouten[0].y, -2.0f);
    EXPECT_NE(gChouten[1].z, 0.0f);
    // The same half turn about x through ReflectFigure leaves the single-precision sine of 180°,
    // about -8.74e-08, where HalfTurnX would give 0.
    EXPECT_NEAR(gChouten[1].z, -8.742278e-08f, 1e-12f);
}

TEST(Refusals, ShowTheirMessageAndChangeNothing)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    SetFigure({{1, 2, 3}}, "A");
    gIdouX = gIdouY = gIdouZ = 0;
    EXPECT_FALSE(TranslateFigure());
    gScaleX = gScaleY = gScaleZ = 1;
    EXPECT_FALSE(ScaleFigure());
    // Angle and axis are both zero here, and the message is the one about the angle: that check
    // comes before the axis check.
    EXPECT_FALSE(RotateAboutAxis(0, 0, 0, 0));
    EXPECT_FALSE(RotateAboutAxis(30, 0, 0, 0));
    gTaishoX = gTaishoY = gTaishoZ = 0;
    EXPECT_FALSE(ReflectFigure());
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::u16string>{std::u16string(u"移動量が x=0,y=0,z=0 です。"),
                                           std::u16string(u"拡大率が x=1,y=1,z=1 です。"),
                                           std::u16string(u"回転角が０です。"),
                                           std::u16string(u"軸ベクトルが不正です。"),
                                           std::u16string(u"軸ベクトルが不正です。")}));
    for (const auto& b : boxes.Boxes()) {
        EXPECT_EQ(b.title, std::u16string(u"Tessaro"));
        EXPECT_EQ(b.icon, MsgIcon::None);
        EXPECT_EQ(b.buttons, MsgButtons::OK);
    }
    ExpectVertex(0, 1, 2, 3, 0);
}

TEST(Transform, AnEmptyFigureAcceptsEveryStep)
{
    CoreEnv env;
    ScriptedMessageBoxes boxes;
    // A leftover value in a slot that the count of 0 leaves out of the figure; the steps must not
    // touch it. The start parameters are all acceptable, so no step has a reason to refuse.
    gChouten[0] = {5, 5, 5};
    gChoutenCount = 0;
    EXPECT_TRUE(TranslateFigure());
    EXPECT_TRUE(ScaleFigure());
    EXPECT_TRUE(RotateAboutAxis(30, 0, 0, 1));
    EXPECT_TRUE(ReflectFigure());
    ExpectVertex(0, 5, 5, 5, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace

// What the buttons' dialogs store is what the steps and their report lines then use.
TEST(Transform, StoredStepsAreTheParametersTheStepsRead)
{
    CoreEnv env;
    StoreStep(Translation{1.5f, -2, 0.25f}, 3.5f);
    StoreStep(AxisRotation{22, 0.5f, -1, 2}, 7);
    // The leading :: picks the step type; plain Scaling would be ambiguous with the test fixture
    // of that name in the unnamed namespace above.
    StoreStep(::Scaling{0.5f, 2, 3}, 4);
    StoreStep(AxisReflection{0, -1, 1});
    EXPECT_EQ(ToUtf8(TranslationReport()), "平行移動( 1.5,-2, .25)");
    EXPECT_EQ(gIdouCount, 3.5f);
    // The angle comes first in AxisRotation but last in the report.
    EXPECT_EQ(ToUtf8(RotationReport()), "回転移動( .5,-1, 2)  22°");
    EXPECT_EQ(gRotateCount, 7);
    EXPECT_EQ(ToUtf8(ScalingReport()), "拡大縮小( .5, 2, 3)");
    EXPECT_EQ(gScaleCount, 4);
    EXPECT_EQ(ToUtf8(ReflectionReport()), "対称移動( 0,-1, 1)");
}
