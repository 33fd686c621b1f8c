// 動きを見せる over recorded pictures: the frames each step shows before its image, their pauses
// by the pace, the picture left exactly as without the check, and Esc during a motion.
#include "geometry/composite.h"
#include "geometry/move.h"
#include "geometry/move_frames.h"
#include "geometry/run.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/forms.h"
#include "program/main_routines.h"
#include "program/run_control.h"
#include "scene/figure_frame.h"
#include "scene/lesson_options.h"
#include "support/core_env.h"
#include "support/recording_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

// Records, at each pause, what was drawn since the picture was last kept: the frame on show.
class FrameScene : public RecordingScene {
public:
    // Notes how long the main picture's list is at the moment it is kept, so that Pause can tell
    // the primitives of a motion frame from the picture beneath. Keeping another picture leaves
    // the count alone, because Pause reads only cood.
    PictureKeep KeepPicture(PictureId which) override
    {
        if (which == PictureId::Cood) keptCount = cood.List().Count();
        return RecordingScene::KeepPicture(which);
    }
    // Copies the primitives from index keptCount onward. An empty entry is stored when nothing was
    // drawn since the keep, so the entries of frames stay in step with the pauses.
    void Pause(int ms) override
    {
        std::vector<DrawPrimitive> drawn;
        std::size_t i = 0;
        cood.List().ForEach([&](const DrawPrimitive& p) {
            if (i++ >= keptCount) drawn.push_back(p);
        });
        frames.push_back(drawn);
        RecordingScene::Pause(ms);
    }

    std::size_t keptCount = 0;
    std::vector<std::vector<DrawPrimitive>> frames;
};

struct MotionTest : ::testing::Test {
    CoreEnv env;
    FrameScene scene;

    MotionTest() { Start(); }
    // The pace and the options are globals that outlive the fixture, so they are put back here for
    // whichever test runs next.
    ~MotionTest() override
    {
        SetCurrentPace(Pace::Fast);
        lessonAids = LessonOptions{};
    }

    // Gives a fresh triangle and picture, also in the middle of a test that compares two runs. The
    // records are cleared last, so that whatever the redraw did is not counted as part of a
    // motion.
    void Start()
    {
        SetFigure({{0, 0}, {2, 0}, {0, 1}}, "ABCA");
        RedrawAll();
        scene.pauses.clear();
        scene.frames.clear();
    }
};

struct MotionRun {
    std::string name;
    std::function<void()> run;
};

// The kinds of move by the routes that start them: the buttons' moves store a step and then repeat
// it, while the lesson moves go to RepeatLessonMove with their count. The list is built once and
// its entries can be run repeatedly, because each sets its own step or move again.
const std::vector<MotionRun>& Runs()
{
    static const std::vector<MotionRun> runs = {
        {"平行移動 ×2",
         [] {
             StoreStep(Translation{1, 1, 0}, 2);
             RepeatTranslation();
         }},
        {"回転移動",
         [] {
             StoreStep(AxisRotation{90, 0, 0, 1}, 1);
             RepeatRotation();
         }},
        {"拡大縮小",
         [] {
             StoreStep(Scaling{2, 2, 2}, 1);
             RepeatScaling();
         }},
        {"対称移動 x 軸",
         [] {
             // The figure is copied before the reflection replaces it, since the report needs the
             // state it started from.
             const Figure before = CurrentFigure();
             ReflectionFormOk(0, u"", u"", u"");
             ReportReflectionFrom(before);
         }},
        {"点を中心に回転",
         [] {
             RepeatLessonMove(2, CentreRotation{1, 1, 0, 90, 0, 0, 1});
         }},
        {"直線について対称",
         [] {
             RepeatLessonMove(1, LineReflection{0, 0, 1, 1});
         }},
        {"点について対称",
         [] {
             RepeatLessonMove(1, PointReflection{1, 0, 0});
         }},
        {"点を中心に拡大縮小",
         [] {
             RepeatLessonMove(1, Dilation{1, 1, 0, 3});
         }},
        {"連続変形",
         [] {
             StoreStep(Translation{1, 0, 0}, 1);
             gCmd = u"TR";
             gNrepeat = 2;
             RunCompositeSequence();
         }},
    };
    return runs;
}

// The pictures and the figure, as the run leaves them.
struct Ending {
    PictureKeep cood, shiki;
    std::array<Zahyo, MAXCHOUTEN> vertices{};
};

} // namespace

TEST_F(MotionTest, EveryKindEndsWithThePictureOfTheRunWithoutTheCheckBitForBit)
{
    for (const bool aids : {false, true}) {
        for (const MotionRun& r : Runs()) {
            // Runs one kind from the same start with the motion on or off and returns what is
            // left. The options are set after Start and before the run, and the two calls differ
            // only in showMotion.
            const auto ending = [&](bool motion) {
                Start();
                lessonAids = LessonOptions{};
                lessonAids.joinPoints = lessonAids.primeNames = aids;
                lessonAids.showMotion = motion;
                r.run();
                return Ending{scene.KeepPicture(PictureId::Cood),
                              scene.KeepPicture(PictureId::Shiki), gChouten};
            };
            const Ending without = ending(false);
            // No frames with the check off and some with it on: without both conditions the
            // comparison below could pass although no motion had run.
            EXPECT_TRUE(scene.frames.empty()) << r.name;
            const Ending with = ending(true);
            EXPECT_FALSE(scene.frames.empty()) << r.name;
            EXPECT_TRUE(SamePicture(with.cood, without.cood)) << r.name << " aids " << aids;
            EXPECT_TRUE(SamePicture(with.shiki, without.shiki)) << r.name << " aids " << aids;
            // Compares the whole vertex array, including the entries beyond the triangle's three.
            EXPECT_EQ(with.vertices, without.vertices) << r.name;
        }
    }
}

TEST_F(MotionTest, EachStepShowsItsFramesAtSixtyASecondSlowedByThePace)
{
    struct Row {
        Pace pace;
        int frames;
    };
    // At sixty frames a second these are motions of 1, 1.5 and 2 seconds.
    for (const Row& row : {Row{Pace::Fast, 60}, Row{Pace::Normal, 90}, Row{Pace::Slow, 120}}) {
        Start();
        SetCurrentPace(row.pace);
        lessonAids.showMotion = true;
        StoreStep(Translation{1, 0, 0}, 2);
        EXPECT_EQ(RepeatTranslation(), 2);
        // Each step: a pause after each frame but the image, then the pace's own pause.
        std::vector<int> want;
        for (int step = 0; step < 2; ++step) {
            // The last frame is the image itself and has no frame pause, so Fast gives 59 for a
            // step and 118 for the two steps, Slow 119 and 238.
            want.insert(want.end(), row.frames - 1, kMotionFrameMs);
            if (PauseMilliseconds(row.pace) > 0) want.push_back(PauseMilliseconds(row.pace));
        }
        EXPECT_EQ(scene.pauses, want) << row.frames;
        // Back at zero, so each begin of a run was matched by its end.
        EXPECT_EQ(scene.runDepth, 0);
    }
}

TEST_F(MotionTest, TheFrameHalfWayIsTheFigureHalfWayAlongTheMove)
{
    lessonAids.showMotion = true;
    // A copy, because the move overwrites gChouten and the in-between figures are computed from
    // the starting positions.
    const std::array<Zahyo, MAXCHOUTEN> from = gChouten;
    const Move turn = CentreRotation{1, 1, 0, 90, 0, 0, 1};
    RepeatLessonMove(1, turn);
    // Sixty frames less the last, which is the image. The check must stop the test here, since
    // entry 29 is read below.
    ASSERT_EQ(scene.frames.size(), 59u);
    // Frame i (from 1) is shown at t = i / 60; the pause after it is numbered i - 1.
    const auto expected = [&](double t) {
        // Draws the in-between figure at t over the present picture and lets Pause capture it just
        // as in a real motion. The picture is put back afterwards, so that one call leaves nothing
        // for the next.
        scene.keptCount = scene.cood.List().Count();
        const PictureKeep kept = scene.KeepPicture(PictureId::Cood);
        DrawFigureFrame(InBetween(turn, from, gChoutenCount, t));
        scene.Pause(0);
        scene.PutBackPicture(PictureId::Cood, kept);
        return scene.frames.back();
    };
    // Entry 29 is frame 30, at t = 30 / 60. Both are copies and not references, because expected()
    // appends to scene.frames and may move its elements.
    const std::vector<DrawPrimitive> half = scene.frames[29];
    const std::vector<DrawPrimitive> first = scene.frames[0];
    EXPECT_EQ(half.size(), 4u); // the point at A, then its three edges
    EXPECT_EQ(half, expected(0.5));
    EXPECT_EQ(first, expected(1.0 / 60));
    // The start position must differ, or the equalities above would hold for a figure that never
    // moved.
    EXPECT_NE(half, expected(0));
}

TEST_F(MotionTest, EscDuringTheMotionLeavesTheFigureAtItsImageAndStopsTheRun)
{
    StoreStep(Translation{1, 0, 0}, 1);
    RepeatTranslation();
    // What one step without motion leaves. It has to be taken before Start below replaces the
    // figure and the picture.
    const PictureKeep oneStep = scene.KeepPicture(PictureId::Cood);
    const std::array<Zahyo, MAXCHOUTEN> image = gChouten;

    Start();
    lessonAids.showMotion = true;
    // Pauses are numbered from 0, so Esc comes at the 21st, about a third of the way through the
    // first step's 59.
    scene.escAtPause = 20;
    StoreStep(Translation{1, 0, 0}, 3);
    // The interrupted step still counts as done and its image is drawn; the other two of the three
    // are not begun.
    EXPECT_EQ(RepeatTranslation(), 1);
    EXPECT_EQ(scene.pauses.size(), 21u);
    EXPECT_EQ(gChouten, image);
    EXPECT_TRUE(SamePicture(scene.KeepPicture(PictureId::Cood), oneStep));
    EXPECT_EQ(scene.runDepth, 0);
}
