/*
 * Checks that choices repeat under one seed, keep to inclusive bounds and vary when unseeded;
 * successive draws share the generator's state, so each test seeds before drawing.
 */
#include "geometry/random_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(int n, int lo, int hi)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(ChooseBetween(lo, hi));
    return v;
}

TEST(RandomChoice, TheSameSeedGivesTheSameChoices)
{
    SeedChoices(7u);
    const std::vector<int> first = Draw(50, -8, 8);
    // Seeding again restarts the sequence, which the first 50 draws have moved on.
    SeedChoices(7u);
    EXPECT_EQ(Draw(50, -8, 8), first);
    SeedChoices(8u);
    EXPECT_NE(Draw(50, -8, 8), first);
}

TEST(RandomChoice, ChoicesStayWithinTheirBoundsAndReachThem)
{
    SeedChoices(1u);
    bool low = false, high = false;
    for (int v : Draw(2000, -3, 3)) {
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        low = low || v == -3;
        high = high || v == 3;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    EXPECT_EQ(ChooseBetween(5, 5), 5);
    // With the bounds reversed the first one is returned: 5 and 2 give 5.
    EXPECT_EQ(ChooseBetween(5, 2), 5);
    // The whole range of int: no overflow, and not always the low end.
    bool negative = false, positive = false;
    for (int v : Draw(100, INT32_MIN, INT32_MAX)) {
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomChoice, WithoutASeedRunsDiffer)
{
    SeedChoices(std::nullopt);
    // Twenty draws from 1000001 values make a chance match between two runs negligible.
    const std::vector<int> a = Draw(20, 0, 1000000);
    SeedChoices(std::nullopt);
    EXPECT_NE(Draw(20, 0, 1000000), a);
}

} // namespace
