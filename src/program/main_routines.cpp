#include "program/main_routines.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/one_move.h"
#include "geometry/period.h"
#include "geometry/report_line.h"
#include "geometry/run.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "number/number_text.h"
#include "platform/message_box.h"
#include "program/move_motion.h"
#include "program/program_snapshot.h"
#include "program/run_control.h"
#include "scene/axes.h"
#include "scene/correspondence.h"
#include "scene/figure_render.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "scene/scene_host.h"
#include "view/display_state.h"
#include "view/worksheet.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// With もとに戻る回数 on, the line that tells when the run came back to its start.
void PrintReturn(const ReturnWatch& watch)
{
    if (lessonAids.showPeriod && watch.FirstReturn() > 0)
        PrintLine(ReturnLine(watch.FirstReturn()));
}

// Returns the number of steps run: all of them, unless Esc stopped the run after one. Each step
// is move, shown moving (動きを見せる) before its drawn position; each drawn position is joined to
// the one before along motion; mark, when given, draws what the step turned about after each
// drawn position; print puts each report line into the panel.
int Repeat(int times, const std::function<bool()>& step,
           const std::function<std::u16string()>& report, const Move& move,
           const Motion& motion = {}, const std::function<void()>& mark = {},
           void (*print)(std::u16string_view) = PrintLine)
{
    int done = 0;
    ReturnWatch watch;
    {
        ProgramRun run;
        NoteMotionStart(motion);
        std::array<Zahyo, MAXCHOUTEN> before{};
        done = RunRepeated(
            times,
            [&] {
                before = gChouten;
                return step();
            },
            [&](int drawn) {
                ShowMoveMotion(before, move);
                DrawFigure();
                if (mark) mark();
                print(report());
                watch.Drawn(drawn);
                NoteMotionStart(motion);
                PauseAfterDrawnStep();
            },
            ProgramRun::StopRequested);
        ForgetMotion();
    }
    PrintReturn(watch);
    if (done > 0) PrintOneMove();
    CurrentSceneHost().FlushPictures();
    return done;
}

bool Rotate() { return RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ); }

AxisRotation StoredRotation() { return {gRotateAngle, gRotateX, gRotateY, gRotateZ}; }

Translation StoredTranslation() { return {gIdouX, gIdouY, gIdouZ}; }

// The 対称移動 that moved before to the current figure: the point reflection in the origin where
// every vertex went to its negative (the dialog's 原点), else the half turn about the stored axis.
Move ReflectionMade(const Figure& before)
{
    bool point = true;
    for (int i = 0; i < std::clamp<int>(before.count, 0, MAXCHOUTEN); ++i) {
        const Zahyo& v = before.vertices[i];
        point = point && gChouten[i] == Zahyo{-v.x, -v.y, -v.z};
    }
    if (point) return PointReflection{};
    return AxisReflection{gTaishoX, gTaishoY, gTaishoZ};
}

} // namespace

void PrintOneMove()
{
    if (lessonAids.oneMove) PrintWrapped(OneMoveLine(MovesSinceRead(), gDim));
}

void ClearScreen(bool noAsk)
{
    if (!noAsk && ShowMessage(u"画面を消してもいいですか。", u"確認", MsgButtons::YesNo,
                              MsgIcon::Question) != MsgAnswer::Yes)
        return;
    DrawAxes();
}

void ShowNewFigure(const std::u16string& caption)
{
    // Another figure ends the exercise: its target belonged to the figure before.
    StartExerciseState();
    ForgetDrawnPositions();
    ForgetMovesSinceRead();
    ClearScreen(true);
    DrawFigure();
    ClearFormulaPanel();
    PrintAt(0, 1, caption);
}

void RedrawAll()
{
    ClearScreen(true);
    DrawFigure();
}

void ShowEditedFigure()
{
    ForgetDrawnPositions();
    ForgetMovesSinceRead();
    gShowNames = kTrue;
    RedrawAll();
}

void ResetFigure()
{
    RevertVertices();
    ForgetDrawnPositions();
    ForgetMovesSinceRead();
    ClearScreen(false);
    DrawFigure();
}

bool ConfirmQuit()
{
    return ShowMessage(u"終了してもいいですか", u"確認", MsgButtons::YesNo, MsgIcon::Question) ==
           MsgAnswer::Yes;
}

int RepeatTranslation()
{
    return Repeat(RoundCount(gIdouCount), TranslateFigure, TranslationReport, StoredTranslation());
}

int TranslateOnce() { return Repeat(1, TranslateFigure, TranslationReport, StoredTranslation()); }

int RepeatRotation()
{
    return Repeat(RoundCount(gRotateCount), Rotate, RotationReport, StoredRotation(),
                  MotionOf(StoredRotation(), gDim));
}

int RepeatScaling()
{
    return Repeat(gScaleCount, ScaleFigure, ScalingReport, Scaling{gScaleX, gScaleY, gScaleZ});
}

int RepeatLessonMove(const LessonMoveRun& run)
{
    const Move& move = run.move;
    const Marker marker = MarkerOf(move);
    return Repeat(
        run.count, [&move] { return ApplyMove(move); }, [&run] { return LessonMoveReport(run); },
        move, MotionOf(move, gDim), [&marker] { DrawMarker(marker); }, PrintWrapped);
}

int RepeatLessonMove(int count, const Move& move)
{
    return RepeatLessonMove(LessonMoveRun{move, static_cast<int16_t>(count)});
}

void ReportReflection()
{
    DrawFigure();
    PrintLine(ReflectionReport());
    PrintOneMove();
}

std::u16string ReportReflectionFrom(const Figure& before)
{
    ShowMoveMotion(before.vertices, ReflectionMade(before));
    NoteMotionStart(before.vertices, before.count);
    ReportReflection();
    return ReflectionReport();
}

int RunCompositeSequence()
{
    int passes = 0;
    ReturnWatch watch;
    {
        ProgramRun run;
        int finished = 0;
        // A pass is joined to the last drawn one by straight segments, whatever its steps.
        NoteMotionStart();
        std::array<Zahyo, MAXCHOUTEN> lastDrawn = gChouten;
        passes = RunComposite(
            [&] {
                ShowStraightMotion(lastDrawn);
                lastDrawn = gChouten;
                DrawFigure();
                watch.Drawn(finished + 1);
                NoteMotionStart();
                PauseAfterDrawnStep();
            },
            [&] {
                ++finished;
                return ProgramRun::StopRequested();
            },
            gDim);
        ForgetMotion();
    }
    // No pass ran (a count of 0 or less): nothing was done, so nothing is summed up.
    if (passes > 0) {
        for (const std::u16string& line : CompositeSummaryLines(gCmd)) PrintLine(line);
        for (const std::u16string& line : CompositeLessonLines(gCmd, gDim)) PrintWrapped(line);
    }
    PrintReturn(watch);
    if (passes > 0) PrintOneMove();
    CurrentSceneHost().FlushPictures();
    return passes;
}

namespace {

// The order the reader always kept: the mode, the message of vertices left out, the drawing.
void ShowReadFigure(const std::u16string& caption, const SelectDisplayMode& select)
{
    const int dim = FigureIsFlat() ? 2 : 3;
    if (select) select(dim);
    else gDim = static_cast<int16_t>(dim);
    ShowVerticesLeftOut();
    ShowNewFigure(caption);
}

} // namespace

bool LoadFigureFile(const std::u16string& path, const SelectDisplayMode& select)
{
    if (path.empty() || !ReadFigureFile(path)) return false;
    ShowReadFigure(path, select);
    return true;
}

bool OpenFigureFile(const std::u16string& path, const SelectDisplayMode& select)
{
    if (!LoadFigureFile(path, select)) return false;
    CurrentShownFigure().title = FigureFileTitle(path);
    return true;
}

bool OpenFigureBytes(const std::u16string& name, std::string_view data,
                     const SelectDisplayMode& select)
{
    if (!ReadFigureBytes(name, data)) return false;
    ShowReadFigure(name, select);
    CurrentShownFigure().title = FigureFileTitle(name);
    return true;
}

bool ShowListedFigure(int row, const std::u16string& title, const SelectDisplayMode& select)
{
    if (!LoadSelectedFigure(row)) return false;
    ShowReadFigure(title, select);
    return true;
}
