/*
 * Checks when two points or two vertex tables count as the same, and how ReturnWatch uses that to
 * find the first step at which a moved figure is back at its start. The rows give one point
 * against (1, 2, 3) and are run through both PointsCoincide and VerticesCoincide. The watch tests
 * change the global figure by hand between calls of Drawn, in place of real moves.
 */
#include "geometry/coincide.h"

#include "geometry/period.h"
#include "support/core_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Row {
    const char* name;
    Zahyo q;
    bool same;
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Coincide : public ::testing::TestWithParam<Row> {};

// Each coordinate counts on its own: 1e-3 apart is one point, 2e-3 is not.
TEST_P(Coincide, EveryCoordinateWithinTheTolerance)
{
    const Zahyo p{1, 2, 3};
    EXPECT_EQ(PointsCoincide(p, GetParam().q), GetParam().same);
    std::array<Zahyo, MAXCHOUTEN> a{}, b{};
    // Only slot 1 can differ, as slot 0 is zero in both tables; a count of 2 reaches the
    // difference and a count of 1 stops before it.
    a[1] = p;
    b[1] = GetParam().q;
    EXPECT_EQ(VerticesCoincide(a, b, 2), GetParam().same);
    EXPECT_TRUE(VerticesCoincide(a, b, 1)); // only vertex 0 is compared
}

// The nan row must be false although its y and z agree, because no comparison with NaN holds.
INSTANTIATE_TEST_SUITE_P(
    Points, Coincide,
    ::testing::Values(Row{"same", {1, 2, 3}, true}, Row{"x_within", {1.0009f, 2, 3}, true},
                      Row{"x_off", {1.002f, 2, 3}, false}, Row{"y_off", {1, 1.998f, 3}, false},
                      Row{"z_off", {1, 2, 3.002f}, false}, Row{"z_within", {1, 2, 2.9991f}, true},
                      Row{"nan", {std::nanf(""), 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Coincide, ExactlyTheToleranceApartIsOnePoint)
{
    // The limit itself belongs to the tolerance, in either direction.
    const float t = kCoincideTolerance;
    EXPECT_TRUE(PointsCoincide({0, 0, 0}, {t, 0, 0}));
    EXPECT_TRUE(PointsCoincide({0, 0, 0}, {0, -t, 0}));
    EXPECT_TRUE(PointsCoincide({0, 0, 0}, {0, 0, t}));
    EXPECT_FALSE(PointsCoincide({0, 0, 0}, {0, 0, 2 * t}));
}

TEST(Coincide, CountsOutsideTheTableAreCut)
{
    std::array<Zahyo, MAXCHOUTEN> a{}, b{};
    // The only difference sits in the last slot. A count of -3 compares nothing and gives true;
    // 1000 is cut to the table size and still reaches that slot.
    b[MAXCHOUTEN - 1].x = 5;
    EXPECT_TRUE(VerticesCoincide(a, b, -3));
    EXPECT_FALSE(VerticesCoincide(a, b, 1000));
}

TEST(ReturnWatch, NamesTheFirstDrawnReturnOnly)
{
    CoreEnv env;
    SetFigure({{1, 0}, {2, 0}}, "A-B");
    // The watch takes the figure as it stands here for its start, so SetFigure has to come first.
    ReturnWatch watch;
    // Steps count from 1: 0 means "not come back", and no other number below 1 is a return.
    watch.Drawn(0);
    watch.Drawn(-1);
    EXPECT_EQ(watch.FirstReturn(), 0);
    gChouten[0].x = 3;
    watch.Drawn(1);
    EXPECT_EQ(watch.FirstReturn(), 0);
    // 0.0005 off the start is within the tolerance, so step 2 is the return; the exact match at
    // step 3 does not replace it.
    gChouten[0].x = 1.0005f;
    watch.Drawn(2);
    gChouten[0].x = 1;
    watch.Drawn(3);
    EXPECT_EQ(watch.FirstReturn(), 2);
    // Another vertex count never counts as the start.
    SetFigure({{1, 0}, {2, 0}}, "A-B");
    ReturnWatch other;
    gChoutenCount = 1;
    other.Drawn(1);
    EXPECT_EQ(other.FirstReturn(), 0);
    EXPECT_EQ(ReturnLine(12), std::u16string(u"12 回でもとの位置に戻りました"));
}

} // namespace
