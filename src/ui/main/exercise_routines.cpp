#include "ui/main/exercise_routines.h"

#include "desktop_platform/qt_message.h"
#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "scene/correspondence.h"
#include "scene/exercise_target.h"
#include "scene/figure_render.h"
#include "scene/move_marker.h"
#include "ui/main/main_routines.h"
#include "ui/main/pace.h"
#include "view/display_state.h"

#include <QStringList>

namespace {

QString SuccessText() { return QStringLiteral("できました！ %1 手").arg(CurrentExercise().steps); }

} // namespace

bool StartExercise(ExerciseKind kind)
{
    if (!ChooseExercise(kind, InsideView)) {
        ShowMessage(QStringLiteral("この図形では練習問題を作れません。"));
        return false;
    }
    RedrawAll();
    // Two lines: the task is wider than the panel.
    PrintLine(QStringLiteral("練習問題: ") + Q(ExerciseKindName(kind)));
    PrintLine(QStringLiteral("灰色の図形にぴったり重ねましょう。"));
    return true;
}

QString ShowExerciseAnswer()
{
    Exercise& e = CurrentExercise();
    if (!e.running) return QString();
    e.answerShown = true;
    // The moves start where the target was made from.
    gChouten = e.start;
    gChoutenCount = e.count;
    gWire = e.wire;
    QStringList lines;
    for (const ExerciseMove& m : e.moves) {
        // Between two moves the window waits by the pace, as a run does, the lines so far in the
        // panel, so that the position between them can be seen.
        if (!lines.isEmpty()) {
            for (const QString& line : lines) PrintWrapped(line);
            PauseAfterDrawnStep();
        }
        NoteMotionStart(MotionOf(m.AsMove(), gDim));
        if (!ApplyExerciseMove(m)) break;
        DrawFigure();
        DrawMarker(MarkerOf(m.AsMove()));
        lines << Q(ExerciseMoveReport(m));
    }
    ForgetMotion();
    for (const QString& line : lines) PrintWrapped(line);
    FlushDisplayAreas();
    return lines.join(QStringLiteral("、"));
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
    if (!e.running || e.solved) return false;
    ++e.steps;
    if (e.answerShown || !ExerciseSolvedNow()) return false;
    e.solved = true;
    PrintLine(SuccessText());
    return true;
}

void AnnounceExerciseSuccess() { ShowMessage(SuccessText()); }
