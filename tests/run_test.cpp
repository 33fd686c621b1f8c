#include "geometry/run.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Run, DrawsEveryAppliedStepAndStopsAfterTheStepItIsAskedIn)
{
    std::vector<int> drawn;
    int tried = 0;
    // Every third step is refused: it counts as run but draws nothing.
    const auto step = [&] { return ++tried % 3 != 0; };
    EXPECT_EQ(RunRepeated(7, step, [&](int n) { drawn.push_back(n); }, {}), 7);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 4, 5, 7}));

    drawn.clear();
    int asked = 0;
    EXPECT_EQ(RunRepeated(
                  10, [] { return true; }, [&](int n) { drawn.push_back(n); },
                  [&] { return ++asked == 4; }),
              4);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(RunRepeated(0, [] { return true; }, {}, {}), 0);
    EXPECT_EQ(RunRepeated(-3, [] { return true; }, {}, {}), 0);
}

TEST(Run, StepsRunWithoutAPictureAndEscEndsARunOfRefusedSteps)
{
    int tried = 0;
    // A run that draws nothing (the front end without a picture) still takes every step.
    EXPECT_EQ(RunRepeated(5, [&] { return ++tried > 0; }, {}, {}), 5);
    EXPECT_EQ(tried, 5);
    // Refused steps draw nothing, but Esc after one still ends the run.
    tried = 0;
    int asked = 0;
    std::vector<int> drawn;
    EXPECT_EQ(RunRepeated(
                  10, [&] { return ++tried < 0; }, [&](int n) { drawn.push_back(n); },
                  [&] { return ++asked == 3; }),
              3);
    EXPECT_EQ(tried, 3);
    EXPECT_TRUE(drawn.empty());
}

TEST(Run, PacesWaitTheirTimeAndAnUnknownStoredOneIsFast)
{
    EXPECT_EQ(PauseMilliseconds(Pace::Fast), 0);
    EXPECT_EQ(PauseMilliseconds(Pace::Normal), 300);
    EXPECT_EQ(PauseMilliseconds(Pace::Slow), 1000);
    EXPECT_EQ(PaceFromStored(1), Pace::Normal);
    EXPECT_EQ(PaceFromStored(2), Pace::Slow);
    EXPECT_EQ(PaceFromStored(3), Pace::Fast);
    EXPECT_EQ(PaceFromStored(-1), Pace::Fast);
    EXPECT_EQ(PaceFromStored(2, false), Pace::Fast);
}
