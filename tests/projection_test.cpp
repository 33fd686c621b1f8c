#include "view/projection.h"

#include "view/display_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The display mode and divisors as at start, before and after each test.
struct DisplayScope {
    DisplayScope() { StartDisplayState(); }
    ~DisplayScope() { StartDisplayState(); }
};

struct PixelRow {
    const char* name;
    int dim;
    Zahyo v;
    float X, Y;
};

void PrintTo(const PixelRow& row, std::ostream* os) { *os << row.name; }

class Projection : public ::testing::TestWithParam<PixelRow> {};

TEST_P(Projection, PutsAVertexOnItsPixel)
{
    DisplayScope scope;
    const PixelRow& r = GetParam();
    gDim = static_cast<int16_t>(r.dim);
    float X = 0, Y = 0;
    ProjectToScreen(r.v, X, Y);
    EXPECT_EQ(X, r.X);
    EXPECT_EQ(Y, r.Y);
    double lx = 0, ly = 0;
    ProjectToScreenForLine(r.v, lx, ly);
    EXPECT_EQ(lx, r.X);
    EXPECT_EQ(ly, r.Y);
}

// z = 12.5 moves a point 5 units left and 2 down in space: x - z / 2.5, y - z / 6.25.
INSTANTIATE_TEST_SUITE_P(Table, Projection,
                         ::testing::Values(PixelRow{"origin", 2, {0, 0, 0}, 160, 160},
                                           PixelRow{"plane_y_upwards", 2, {1, 2, 0}, 176, 128},
                                           PixelRow{"plane_ignores_z", 2, {1, 2, 12.5f}, 176, 128},
                                           PixelRow{"space_without_z", 3, {-1, -2, 0}, 144, 192},
                                           PixelRow{"space_oblique", 3, {1, 2, 12.5f}, 96, 160},
                                           PixelRow{"space_behind", 3, {0, 0, -12.5f}, 240, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Projection, PixelsGoBackToPlaneUnits)
{
    EXPECT_EQ(PixelToPlaneX(176), 1);
    EXPECT_EQ(PixelToPlaneY(128), 2);
    EXPECT_EQ(PixelToPlaneX(0), -10);
    EXPECT_EQ(PixelToPlaneY(320), -10);
    for (const float u : {-10.0f, -2.5f, 0.0f, 0.0625f, 7.0f}) {
        EXPECT_EQ(PixelToPlaneX(PlaneToPixelX(u)), u);
        EXPECT_EQ(PixelToPlaneY(PlaneToPixelY(u)), u);
    }
}

struct PickRow {
    const char* name;
    double X, Y;
    float x, y;
};

// A pixel picks the plane's point on the half-unit grid nearest to it; a rounded -0 is 0.
TEST(Projection, APixelPicksTheNearestHalfOfThePlaneIn2DOnly)
{
    DisplayScope scope;
    gDim = 2;
    const PickRow rows[] = {
        {"origin", 160, 160, 0, 0},
        {"up_right", 160 + 2 * 16 + 5, 160 - 16 + 3, 2.5f, 1},
        {"halves_away_from_zero", 164, 156, 0.5f, 0.5f},
        {"below_a_quarter", 163, 157, 0, 0},
        {"down_left", 160 - 3 * 16 - 3, 160 + 2 * 16 - 4, -3, -2},
        {"minus_zero", 158, 162, 0, 0},
    };
    for (const PickRow& r : rows) {
        float x = 7, y = 7;
        ASSERT_TRUE(PlanePointAtPixel(r.X, r.Y, x, y)) << r.name;
        EXPECT_EQ(x, r.x) << r.name;
        EXPECT_EQ(y, r.y) << r.name;
        EXPECT_EQ(std::signbit(x), std::signbit(r.x)) << r.name;
        EXPECT_EQ(std::signbit(y), std::signbit(r.y)) << r.name;
    }
    gDim = 3;
    float x = 7, y = 7;
    EXPECT_FALSE(PlanePointAtPixel(192, 144, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

// In the wide view a pixel is half as far in units: a click at B′ of a dilation that left the
// standard view picks (12, 3), and a vertex, a segment and a far line's end go to half the pixels.
TEST(Projection, TheWideViewHalvesTheScaleForDrawingAndPicking)
{
    DisplayScope scope;
    gDim = 2;
    SetWideView(true);
    EXPECT_EQ(PixelsPerUnit(), 8);
    const PickRow rows[] = {
        {"b_prime", 256, 136, 12, 3},        {"origin", 160, 160, 0, 0},
        {"left_edge", 0, 297, -20, -17},     {"halves", 164, 156, 0.5f, 0.5f},
        {"below_a_quarter", 161, 159, 0, 0},
    };
    for (const PickRow& r : rows) {
        float x = 7, y = 7;
        ASSERT_TRUE(PlanePointAtPixel(r.X, r.Y, x, y)) << r.name;
        EXPECT_EQ(x, r.x) << r.name;
        EXPECT_EQ(y, r.y) << r.name;
    }
    float X = 0, Y = 0;
    ProjectToScreen({12, 3, 0}, X, Y);
    EXPECT_EQ(X, 256);
    EXPECT_EQ(Y, 136);
    gDim = 3;
    ProjectToScreen({1, 2, 12.5f}, X, Y); // 5 units left and 2 down, as in the standard view
    EXPECT_EQ(X, 128);
    EXPECT_EQ(Y, 160);
    ScreenLine r{1, 2, -3, -4};
    SegmentToScreen(r);
    EXPECT_EQ(r.x1, 168);
    EXPECT_EQ(r.y2, 192);
    double lx = 0, ly = 0;
    ProjectToScreenForLine({3e38f, 0, -3e38f}, lx, ly);
    EXPECT_DOUBLE_EQ(lx, 8 * (double(3e38f) + double(3e38f) / 2.5) + 160);
    SetWideView(false);
    EXPECT_EQ(PixelsPerUnit(), 16);
    ProjectToScreen({12, 3, 0}, X, Y);
    EXPECT_EQ(X, 352);
}

TEST(Projection, ASegmentGoesToPixelsEndByEnd)
{
    ScreenLine r{1, 2, -3, -4};
    SegmentToScreen(r);
    EXPECT_EQ(r.x1, 176);
    EXPECT_EQ(r.y1, 128);
    EXPECT_EQ(r.x2, 112);
    EXPECT_EQ(r.y2, 224);
}

// Where single precision overflows the line's end is worked out in double precision.
TEST(Projection, AVertexBeyondSinglePixelsStillGivesAFiniteLineEnd)
{
    DisplayScope scope;
    double X = 0, Y = 0;
    gDim = 2;
    ProjectToScreenForLine({3e38f, -3e38f, 3e38f}, X, Y);
    EXPECT_DOUBLE_EQ(X, 16 * double(3e38f) + 160);
    EXPECT_DOUBLE_EQ(Y, 160 + 16 * double(3e38f));
    gDim = 3;
    ProjectToScreenForLine({0, 0, 3e38f}, X, Y);
    EXPECT_DOUBLE_EQ(X, 160 - 16 * (double(3e38f) / 2.5));
    EXPECT_DOUBLE_EQ(Y, 160 + 16 * (double(3e38f) / 6.25));
    float fx = 0, fy = 0;
    ProjectToScreen({0, 0, 3e38f}, fx, fy);
    EXPECT_TRUE(std::isinf(fx)) << "the single-precision pixel overflows";
}

} // namespace
