/*
 * Takes an exercise from its start through the counting of the pupil's steps to its success, its
 * answer or its end. All of this works on the one record CurrentExercise returns, whose flags
 * running, answerShown and solved decide which calls have an effect. Scoring comes after a command
 * has been recorded in the history, since the count and the success line are then put into that
 * entry.
 */
#include "program/exercise_routines.h"

#include "geometry/transform.h"
#include "platform/message_box.h"
#include "program/main_routines.h"
#include "program/move_motion.h"
#include "program/run_control.h"
#include "scene/correspondence.h"
#include "scene/exercise_target.h"
#include "scene/figure_render.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "scene/scene_host.h"
#include "text/string_ops.h"
#include "view/display_state.h"

#include <array>
#include <vector>

namespace {

std::u16string SuccessText()
{
    return u"できました！ " + DecimalText(CurrentExercise().steps) + u" 手";
}

} // namespace

bool StartExercise(ExerciseKind kind)
{
    if (!ChooseExercise(kind, InsideView, lessonAids.moreTurns)) {
        ShowMessage(u"この図形では練習問題を作れません。");
        return false;
    }
    // Drawing the figure puts the task on the panel.
    RedrawAll();
    return true;
}

std::u16string ShowExerciseAnswer()
{
    Exercise& e = CurrentExercise();
    if (!e.running) return {};
    // From here on CountExerciseStep still counts steps but reports no success.
    e.answerShown = true;
    // The moves start where the target was made from.
    gChouten = e.start;
    gChoutenCount = e.count;
    gWire = e.wire;
    MovesSinceRead() = e.startMoves;
    std::vector<std::u16string> lines;
    for (const ExerciseMove& m : e.moves) {
        // Between two moves the window waits by the pace, as a run does, the lines so far in the
        // panel, so that the position between them can be seen.
        if (!lines.empty()) {
            for (const std::u16string& line : lines) PrintWrapped(line);
            PauseAfterDrawnStep();
        }
        NoteMotionStart(MotionOf(m.AsMove(), gDim));
        // A copy, because ShowMoveMotion needs the position the move started from after the move
        // has been applied.
        const std::array<Zahyo, MAXCHOUTEN> before = gChouten;
        // A move that cannot be applied ends the loop, and the lines of the moves before it are
        // still printed and returned.
        if (!ApplyExerciseMove(m)) break;
        ShowMoveMotion(before, m.AsMove());
        DrawFigure();
        DrawMarker(MarkerOf(m.AsMove()));
        lines.push_back(ExerciseMoveReport(m));
    }
    ForgetMotion();
    std::u16string joined;
    for (const std::u16string& line : lines) {
        PrintWrapped(line);
        if (!joined.empty()) joined += u"、";
        joined += line;
    }
    PrintOneMove();
    CurrentSceneHost().FlushPictures();
    return joined;
}

bool StopExercise()
{
    if (!CurrentExercise().running) return false;
    StartExerciseState();
    RedrawAll();
    return true;
}

bool CountExerciseStep()
{
    Exercise& e = CurrentExercise();
    // Once solved, further steps are not counted, so the number in the success text stays that of
    // the solution.
    if (!e.running || e.solved) return false;
    ++e.steps;
    if (e.answerShown) return false;
    if (!ExerciseSolvedNow()) {
        PrintVerticesOffTarget();
        return false;
    }
    e.solved = true;
    PrintLine(SuccessText());
    return true;
}

void AnnounceExerciseSuccess() { ShowMessage(SuccessText()); }

bool ScoreRecordedEntry(History& history)
{
    if (!CurrentExercise().running) return false;
    const bool solved = CountExerciseStep();
    // Counting changed the exercise and the panel after the entry was recorded. Without this
    // retake a redo would bring back the old count and no success line.
    history.RetakeStateAfter();
    if (solved) AnnounceExerciseSuccess();
    return solved;
}
