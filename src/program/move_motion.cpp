/*
 * Plays the way from a step's old vertices to its new ones as temporary frames over the coordinate
 * picture. The two entry points supply only a function of the fraction done, and ShowMotion does
 * the drawing, waiting and putting back.
 */
#include "program/move_motion.h"

#include "geometry/move_frames.h"
#include "program/run_control.h"
#include "scene/figure_frame.h"
#include "scene/lesson_options.h"
#include "scene/scene_host.h"

void ShowMotion(const std::function<std::array<Zahyo, MAXCHOUTEN>(double t)>& at)
{
    if (!lessonAids.showMotion || !CoodSurface()) return;
    SceneHost& host = CurrentSceneHost();
    const PictureKeep kept = host.KeepPicture(PictureId::Cood);
    // A frame that could not be taken back would stay in the picture.
    if (!kept) return;
    // ReportReflectionFrom comes here with no run begun, so this one makes the host watch for Esc;
    // from Repeat it nests inside the caller's run.
    ProgramRun run;
    const int frames = MotionFrameCount(CurrentPace());
    // With 4 frames this draws i = 1, 2 and 3; with 1 or fewer it draws nothing. Esc is looked at
    // only between frames, so a frame once drawn is put back.
    for (int i = 1; i < frames && !ProgramRun::StopRequested(); ++i) {
        DrawFigureFrame(at(MotionFraction(i, frames)));
        host.Pause(kMotionFrameMs);
        host.PutBackPicture(PictureId::Cood, kept);
    }
}

void ShowMoveMotion(const std::array<Zahyo, MAXCHOUTEN>& from, const Move& m)
{
    ShowMotion([&](double t) { return InBetween(m, from, gChoutenCount, t); });
}

void ShowStraightMotion(const std::array<Zahyo, MAXCHOUTEN>& from)
{
    const std::array<Zahyo, MAXCHOUTEN> to = gChouten;
    ShowMotion([&](double t) { return StraightInBetween(from, to, gChoutenCount, t); });
}
