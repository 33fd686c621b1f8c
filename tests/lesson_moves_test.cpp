/*
 * Checks how the numbers typed for a move become a move and a count, and how both are kept for the
 * next time. LessonMoveOf builds a run from box values, StoreLessonMove writes it to shared
 * globals, StoredLessonMove reads it back for one kind, and LessonMoveBoxValues turns a run into
 * box values again. A form with a plane flag and a clockwise flag changes what the values mean on
 * the way in. The tests that store or read the globals create a CoreEnv first.
 */
#include "geometry/lesson_moves.h"

#include "geometry/curriculum.h"
#include "geometry/transform.h"
#include "support/core_env.h"
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

// The values have no labels, so their position alone decides their meaning, and each kind has its
// own layout. A kind without a count box gets a count of 1.
TEST(LessonMoves, TheBoxesValuesMakeTheMoveInTheOrderOfItsCheck)
{
    // Read in order: centre (2, 1, 0.5), angle 90, axis (0, 1, 0), count 4.
    const LessonMoveRun turn =
        LessonMoveOf(LessonMove::CentreRotation, {2, 1, 0.5f, 90, 0, 1, 0, 4});
    EXPECT_EQ(turn.move, Move(CentreRotation{2, 1, 0.5f, 90, 0, 1, 0}));
    EXPECT_EQ(turn.count, 4);
    EXPECT_EQ(LessonMoveOf(LessonMove::Vector, {3, -2, 1, 5}).move,
              Move(VectorTranslation{3, -2, 1}));
    EXPECT_EQ(LessonMoveOf(LessonMove::Vector, {3, -2, 1, 5}).count, 5);
    EXPECT_EQ(LessonMoveOf(LessonMove::LineReflection, {0, 1, 2, 3}).move,
              Move(LineReflection{0, 1, 2, 3}));
    // All four numbers belong to the two points of the line, so the closing 3 must not be taken
    // for a count.
    EXPECT_EQ(LessonMoveOf(LessonMove::LineReflection, {0, 1, 2, 3}).count, 1);
    EXPECT_EQ(LessonMoveOf(LessonMove::PointReflection, {4, 5, 6}).move,
              Move(PointReflection{4, 5, 6}));
    EXPECT_EQ(LessonMoveOf(LessonMove::Dilation, {-2, -1, 0, 3, 2}).move,
              Move(Dilation{-2, -1, 0, 3}));
    EXPECT_EQ(LessonMoveOf(LessonMove::Dilation, {-2, -1, 0, 3, 2}).count, 2);
    // Too few values read as 0.
    EXPECT_EQ(LessonMoveOf(LessonMove::PointReflection, {4}).move, Move(PointReflection{4, 0, 0}));
}

// Sends each kind through storing and reading back, then looks at the globals themselves.
TEST(LessonMoves, WhatIsStoredIsWhatTheDialogShowsNext)
{
    CoreEnv env;
    for (const LessonMove kind :
         {LessonMove::Vector, LessonMove::CentreRotation, LessonMove::LineReflection,
          LessonMove::PointReflection, LessonMove::Dilation}) {
        // Taking the list from the stored move gives it the right length for the kind, so the loop
        // below fills every box without knowing the layouts.
        std::vector<float> values = LessonMoveBoxValues(StoredLessonMove(kind));
        // Every value other than before, a count of 3 where the move has one.
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) + 0.5f;
        const LessonMoveRun run = LessonMoveOf(kind, values);
        StoreLessonMove(run);
        const LessonMoveRun stored = StoredLessonMove(kind);
        EXPECT_EQ(stored.move, run.move) << static_cast<int>(kind);
        EXPECT_EQ(stored.count, run.count) << static_cast<int>(kind);
        EXPECT_EQ(LessonMoveBoxValues(stored).size(), values.size());
    }
    // The vector is the buttons' stored translation, so that 平行移動 repeats it.
    EXPECT_EQ(gIdouX, 0.5f);
    EXPECT_EQ(gIdouY, 1.5f);
    EXPECT_EQ(gIdouZ, 2.5f);
    // The vector is stored first, so these values also show that the four later kinds leave its
    // fields alone. Counts are whole numbers and lose their fraction: 3.5 gives 3 here, 7.5 gives
    // 7 for the turn and 4.5 gives 4 for the dilation.
    EXPECT_EQ(lessonMoves.vectorCount, 3);
    EXPECT_EQ(lessonMoves.turnAngle, 3.5f);
    EXPECT_EQ(lessonMoves.turnAxisX, 4.5f);
    EXPECT_EQ(lessonMoves.turnCount, 7);
    EXPECT_EQ(lessonMoves.dilationFactor, 3.5f);
    EXPECT_EQ(lessonMoves.dilationCount, 4);
}

// Nothing is stored in this test, so it holds only while the globals have their start values once
// the CoreEnv exists.
TEST(LessonMoves, TheStartValuesAreTheDialogsFirstOnes)
{
    CoreEnv env;
    EXPECT_EQ(LessonMoveBoxValues(StoredLessonMove(LessonMove::CentreRotation)),
              (std::vector<float>{0, 0, 0, 90, 0, 0, 1, 1}));
    EXPECT_EQ(LessonMoveBoxValues(StoredLessonMove(LessonMove::LineReflection)),
              (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(LessonMoveBoxValues(StoredLessonMove(LessonMove::Dilation)),
              (std::vector<float>{0, 0, 0, 2, 1}));
    EXPECT_EQ(LessonMoveBoxValues(StoredLessonMove(LessonMove::Vector)),
              (std::vector<float>{1, 0, 0, 1}));
}

TEST(LessonMoves, InThePlaneTheValuesOfSpaceAreLeftOutWhateverWasTyped)
{
    struct Row {
        const char* name;
        LessonMove kind;
        std::vector<float> values;
        // The first flag means the plane, the second a clockwise turn. An empty form leaves both
        // false, which is space and a positive angle.
        ReportForm form;
        Move move;
        const char* line;
    };
    // In the plane, the turn typed with centre height 7 and axis (1, 1, 0) gets height 0 and axis
    // (0, 0, 1), while the same height survives in the space row. Clockwise makes the angle of the
    // move -90, but the report keeps 90 and puts the direction in words.
    const Row rows[] = {
        {"vector",
         LessonMove::Vector,
         {3, -2, 5, 1},
         {true, false},
         VectorTranslation{3, -2, 0},
         "平行移動(3, -2)"},
        {"turn",
         LessonMove::CentreRotation,
         {2, 1, 7, 90, 1, 1, 0, 1},
         {true, false},
         CentreRotation{2, 1, 0, 90, 0, 0, 1},
         "回転移動 中心(2, 1) 90°"},
        {"turn_clockwise",
         LessonMove::CentreRotation,
         {2, 1, 7, 90, 1, 1, 0, 1},
         {true, true},
         CentreRotation{2, 1, 0, -90, 0, 0, 1},
         "回転移動 中心(2, 1) 時計回り 90°"},
        {"turn_in_space",
         LessonMove::CentreRotation,
         {2, 1, 7, 90, 1, 0, 0, 1},
         {},
         CentreRotation{2, 1, 7, 90, 1, 0, 0},
         "回転移動 中心( 2, 1, 7) 軸( 1, 0, 0)  90°"},
        {"line",
         LessonMove::LineReflection,
         {0, 0, 1, 1},
         {true, false},
         LineReflection{0, 0, 1, 1},
         "対称移動 直線(0, 0)-(1, 1)"},
        {"point",
         LessonMove::PointReflection,
         {1, 0, 4},
         {true, false},
         PointReflection{1, 0, 0},
         "点対称移動 中心(1, 0)"},
        {"dilation",
         LessonMove::Dilation,
         {-2, -1, 3, 2, 1},
         {true, false},
         Dilation{-2, -1, 0, 2},
         "拡大縮小 中心(-2, -1) 倍率 2"},
        // Only a turn has a direction.
        {"clockwise_vector",
         LessonMove::Vector,
         {3, -2, 5, 1},
         {true, true},
         VectorTranslation{3, -2, 0},
         "平行移動(3, -2)"},
    };
    for (const Row& r : rows) {
        const LessonMoveRun run = LessonMoveOf(r.kind, r.values, r.form);
        EXPECT_EQ(run.move, r.move) << r.name;
        EXPECT_EQ(ToUtf8(LessonMoveReport(run)), r.line) << r.name;
    }
    // Indexes count boxes from 0: 6 is the last axis part of a turn and 3 its angle. A line has
    // two numbers for each point, so its index 2 is the second point's x and is needed in the
    // plane too.
    EXPECT_TRUE(SpaceOnlyValue(LessonMove::CentreRotation, 6));
    EXPECT_FALSE(SpaceOnlyValue(LessonMove::CentreRotation, 3));
    EXPECT_FALSE(SpaceOnlyValue(LessonMove::LineReflection, 2));
}

// The sign belongs to the move only. What is stored and shown again is the positive 45 with a
// separate flag; otherwise the dialog would come back with -45.
TEST(LessonMoves, AClockwiseTurnStoresTheAngleTypedAndItsDirection)
{
    CoreEnv env;
    const LessonMoveRun run =
        LessonMoveOf(LessonMove::CentreRotation, {2, 1, 0, 45, 0, 0, 1, 2}, {true, true});
    StoreLessonMove(run);
    EXPECT_TRUE(StoredClockwise());
    EXPECT_EQ(lessonMoves.turnAngle, 45);
    EXPECT_EQ(LessonMoveBoxValues(run), (std::vector<float>{2, 1, 0, 45, 0, 0, 1, 2}));
    // Leaving out the second flag makes it false, and storing this run must clear the direction
    // left by the one before.
    StoreLessonMove(LessonMoveOf(LessonMove::CentreRotation, {2, 1, 0, 45, 0, 0, 1, 2}, {true}));
    EXPECT_FALSE(StoredClockwise());
}
