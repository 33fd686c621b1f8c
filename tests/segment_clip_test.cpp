#include "raster/segment_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The box of a picture area of 100 x 50 pixels: one pixel around it.
constexpr ClipBox kBox{-1.0, -1.0, 100.0, 50.0};

struct Kept {
    const char* name;
    Segment given;
    Segment inside;
};

// Each keeps a part, its ends in the given order and exact where the box or the segment fix them.
const Kept kKept[] = {
    {"wholly_inside", {10.25, 20.5, 80.75, 30.125}, {10.25, 20.5, 80.75, 30.125}},
    {"a_single_point_inside", {5, 5, 5, 5}, {5, 5, 5, 5}},
    {"across_from_left_to_right", {-50, 25, 150, 25}, {-1, 25, 100, 25}},
    {"across_from_right_to_left", {150, 25, -50, 25}, {100, 25, -1, 25}},
    {"down_through_top_and_bottom", {40, -100, 40, 200}, {40, -1, 40, 50}},
    {"along_the_left_edge", {-1, 10, -1, 20}, {-1, 10, -1, 20}},
    {"along_the_bottom_edge", {0, 50, 30, 50}, {0, 50, 30, 50}},
    {"touching_a_corner", {-11, 9, 9, -11}, {-1, -1, -1, -1}},
    {"from_inside_out_through_a_corner", {49.5, 24.5, 201, 101}, {49.5, 24.5, 100, 50}},
    {"at_the_far_limit_itself", {10, 10, 1.0e6, 10}, {10, 10, 100, 10}},
};

// Cut ends are where the box's edges are, to the rounding of the cut.
void ExpectNear(const Segment& got, const Segment& want)
{
    EXPECT_NEAR(got.x1, want.x1, 1e-9);
    EXPECT_NEAR(got.y1, want.y1, 1e-9);
    EXPECT_NEAR(got.x2, want.x2, 1e-9);
    EXPECT_NEAR(got.y2, want.y2, 1e-9);
}

class ClipKeeps : public ::testing::TestWithParam<Kept> {};

TEST_P(ClipKeeps, ThePartWithinTheBox)
{
    const auto c = ClipSegment(GetParam().given, kBox);
    ASSERT_TRUE(c.has_value());
    ExpectNear(c->inside, GetParam().inside);
    // Without a far end nothing is brought in.
    EXPECT_EQ(c->near, GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Table, ClipKeeps, ::testing::ValuesIn(kKept),
                         [](const auto& info) { return std::string(info.param.name); });

struct Dropped {
    const char* name;
    Segment given;
};

const Dropped kDropped[] = {
    {"left_of_the_box", {-30, 10, -2, 40}},
    {"below_the_box", {0, 51, 100, 60}},
    {"parallel_just_outside_the_left_edge", {-1.0000001, 0, -1.0000001, 50}},
    {"parallel_just_below_the_bottom_edge", {0, 50.000001, 100, 50.000001}},
    {"a_single_point_outside", {101, 5, 101, 5}},
    {"past_a_corner", {-12, 9, 9, -12}},
    {"nan_start", {kNaN, 5, 10, 10}},
    {"nan_end", {5, 5, 10, kNaN}},
    {"infinite_end", {5, 5, kInf, 10}},
    {"infinite_start", {-kInf, 5, 10, 10}},
    {"both_ends_infinite", {-kInf, 5, kInf, 5}},
    // Across the box, but both ends far: that counts as outside.
    {"both_far_across_the_box", {-3e38, 25, 3e38, 25}},
    {"both_just_beyond_the_far_limit", {-1.000001e6, 25, 1.000001e6, 25}},
    // So far that the distance to the near end overflows.
    {"far_end_beyond_any_distance", {0, 0, 1.7e308, 1.7e308}},
    {"one_far_pointing_away", {-5, 25, -3e38, 25}},
};

class ClipDrops : public ::testing::TestWithParam<Dropped> {};

TEST_P(ClipDrops, TheSegment) { EXPECT_FALSE(ClipSegment(GetParam().given, kBox).has_value()); }

INSTANTIATE_TEST_SUITE_P(Table, ClipDrops, ::testing::ValuesIn(kDropped),
                         [](const auto& info) { return std::string(info.param.name); });

// A far end comes in along the direction from the near end, to kFarPixels from it; the near end
// stays exactly where it was.
TEST(ClipSegment, BringsAFarEndInAlongTheSegmentFromTheNearEnd)
{
    const auto c = ClipSegment({10.25, 20.5, 3e38, 3e38}, kBox);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->near.x1, 10.25);
    EXPECT_EQ(c->near.y1, 20.5);
    EXPECT_NEAR(std::hypot(c->near.x2 - 10.25, c->near.y2 - 20.5), kFarPixels, 1e-6);
    EXPECT_NEAR(c->near.x2 - 10.25, c->near.y2 - 20.5, 1e-6);
    EXPECT_EQ(c->inside.x1, 10.25);
    EXPECT_EQ(c->inside.y1, 20.5);
    // The diagonal leaves through the bottom edge.
    ExpectNear(c->inside, {10.25, 20.5, 10.25 + 29.5, 50});
}

TEST(ClipSegment, BringsAFarStartInTowardsTheEnd)
{
    const auto c = ClipSegment({5, -3e38, 5, 10}, kBox);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->near.x1, 5.0);
    EXPECT_EQ(c->near.y1, 10.0 - kFarPixels);
    EXPECT_EQ(c->near.x2, 5.0);
    EXPECT_EQ(c->near.y2, 10.0);
    ExpectNear(c->inside, {5, -1, 5, 10});
}

TEST(ClipSegment, AFarEndInNegativeDirectionsIsBroughtInToo)
{
    const auto c = ClipSegment({50, 25, -3e38, 25}, kBox);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->near.x2, 50.0 - kFarPixels);
    ExpectNear(c->inside, {50, 25, -1, 25});
}

TEST(ClipSegment, FarMeansBeyondTheLimitInEitherCoordinate)
{
    EXPECT_FALSE(IsFar(kFarPixels, -kFarPixels));
    EXPECT_TRUE(IsFar(std::nextafter(kFarPixels, kInf), 0));
    EXPECT_TRUE(IsFar(0, -3e38));
    EXPECT_FALSE(IsFar(0, 0));
}

} // namespace
