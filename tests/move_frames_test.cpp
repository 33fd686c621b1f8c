// The in-between positions of each kind of move for 動きを見せる, and the frames of a motion.
#include "geometry/move_frames.h"

#include "geometry/move.h"
#include "model/figure.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// One move followed for a single point. The halfway position is what tells the path: different
// paths can share the same two ends.
struct Way {
    std::string name;
    Move move;
    Zahyo point;
    Zahyo half; // at t = 0.5
    Zahyo image; // at t = 1
};

// The sine and cosine of 45°, which is half of a quarter turn. It is also the distance from (1, 0)
// to the line y = x.
constexpr float kR = 0.70710678f;

const std::vector<Way>& Ways()
{
    // Scaling runs its factor from 1 to the target, so 0.5 is 0.75 halfway and z = 2 becomes 1.5.
    // A fold is a half turn about the line: halfway, (1, 0) stands beside its foot (0.5, 0.5) at z
    // = -kR.
    static const std::vector<Way> ways = {
        {"translation slides along its vector",
         Translation{2, 0, 0},
         {1, 1, 0},
         {2, 1, 0},
         {3, 1, 0}},
        {"vector translation slides",
         VectorTranslation{0, -4, 2},
         {1, 1, 0},
         {1, -1, 1},
         {1, -3, 2}},
        {"rotation turns about the axis",
         AxisRotation{90, 0, 0, 1},
         {1, 0, 0},
         {kR, kR, 0},
         {0, 1, 0}},
        {"rotation turns about its centre",
         CentreRotation{1, 1, 0, 180, 0, 0, 1},
         {2, 1, 0},
         {1, 2, 0},
         {0, 1, 0}},
        {"a clockwise turn goes the other way",
         CentreRotation{0, 0, 0, -90, 0, 0, 1},
         {1, 0, 0},
         {kR, -kR, 0},
         {0, -1, 0}},
        {"the buttons' reflection is a half turn",
         AxisReflection{1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {0, -1, 0}},
        {"scaling grows from the origin, 0 keeps",
         Scaling{2, 0, 0.5f},
         {1, 1, 2},
         {1.5f, 1, 1.5f},
         {2, 1, 1}},
        {"dilation grows from its centre", Dilation{1, 1, 0, 3}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}},
        {"dilation shrinks to its centre",
         Dilation{0, 0, 0, 0.5f},
         {4, -2, 0},
         {3, -1.5f, 0},
         {2, -1, 0}},
        {"reflection in a line folds over it",
         LineReflection{0, 0, 1, 1},
         {1, 0, 0},
         {0.5f, 0.5f, -kR},
         {0, 1, 0}},
        {"the fold keeps the height",
         LineReflection{0, 0, 1, 1},
         {1, 0, 2},
         {0.5f, 0.5f, 2 - kR},
         {0, 1, 2}},
        {"point reflection is a half turn",
         PointReflection{1, 0, 0},
         {2, 0, 1},
         {1, 1, 0},
         {0, 0, -1}},
    };
    return ways;
}

// The tolerance covers float rounding in the turns, and the text tells which row failed.
void ExpectNear(const Zahyo& got, const Zahyo& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 1e-5) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5) << what;
}

} // namespace

TEST(MoveFrames, EachKindStartsWhereThePointIsGoesItsWayAndEndsAtTheImage)
{
    for (const Way& w : Ways()) {
        // At 0 the point must come back exactly, with no rounding from a turn by nothing.
        EXPECT_EQ(InBetween(w.move, w.point, 0), w.point) << w.name;
        ExpectNear(InBetween(w.move, w.point, 0.5), w.half, w.name + " at 0.5");
        ExpectNear(InBetween(w.move, w.point, 1), w.image, w.name + " at 1");
        // The end is the step's own image.
        std::array<Zahyo, MAXCHOUTEN> v{};
        // Apply works on a whole vertex array, so the point is put in slot 0 and the count is 1.
        v[0] = w.point;
        Apply(w.move, v, 1);
        ExpectNear(InBetween(w.move, w.point, 1), v[0], w.name + " as applied");
    }
}

TEST(MoveFrames, AFigureMovesVertexByVertexAndAPassGoesStraight)
{
    std::array<Zahyo, MAXCHOUTEN> from{};
    from[0] = {1, 0, 0};
    from[1] = {0, 2, 0};
    from[2] = {9, 9, 9}; // beyond the count: stays
    // The count is 2, so the third vertex must pass through unchanged.
    const auto half = InBetween(Translation{2, 0, 0}, from, 2, 0.5);
    EXPECT_EQ(half[0], (Zahyo{2, 0, 0}));
    EXPECT_EQ(half[1], (Zahyo{1, 2, 0}));
    EXPECT_EQ(half[2], (Zahyo{9, 9, 9}));

    // Starts as a copy, so the vertex beyond the count is equal in both and whole arrays can be
    // compared at 0 and 1.
    std::array<Zahyo, MAXCHOUTEN> to = from;
    to[0] = {3, 4, -2};
    to[1] = {0, 0, 0};
    EXPECT_EQ(StraightInBetween(from, to, 2, 0), from);
    EXPECT_EQ(StraightInBetween(from, to, 2, 0.5)[0], (Zahyo{2, 2, -1}));
    EXPECT_EQ(StraightInBetween(from, to, 2, 0.5)[1], (Zahyo{0, 1, 0}));
    EXPECT_EQ(StraightInBetween(from, to, 2, 1), to);
    // With a count of 1 the second vertex stays at its start even at the end of the motion.
    EXPECT_EQ(StraightInBetween(from, to, 1, 1)[1], from[1]);
}

TEST(MoveFrames, SixtyFramesASecondLongerAtTheSlowerPaces)
{
    // 60 frames of 17 ms last 1020 ms, about a second; 90 and 120 frames last about one and a half
    // and two.
    EXPECT_EQ(kMotionFrameMs, 17);
    EXPECT_EQ(MotionFrameCount(Pace::Fast), 60);
    EXPECT_EQ(MotionFrameCount(Pace::Normal), 90);
    EXPECT_EQ(MotionFrameCount(Pace::Slow), 120);
    EXPECT_EQ(MotionFraction(0, 60), 0);
    EXPECT_EQ(MotionFraction(30, 60), 0.5);
    EXPECT_EQ(MotionFraction(60, 60), 1);
    // With no frames the motion counts as finished, which avoids dividing by zero.
    EXPECT_EQ(MotionFraction(1, 0), 1);
}
