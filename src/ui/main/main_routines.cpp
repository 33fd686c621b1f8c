/*
 * Carries out the main window's steps and returns how many ran, or whether a figure was read, so
 * that the caller can tell what happened. A run draws, reports and pauses after each successful
 * step and looks for a stop request between steps. RunInProgress lives just as long as the loop
 * and is gone before the display areas are flushed. Loading draws nothing unless the figure was
 * read.
 */
#include "ui/main/main_routines.h"

#include "display/axes.h"
#include "display/display_areas.h"
#include "display/figure_render.h"
#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "number/number_text.h"
#include "geometry/report_line.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "model/figure_index.h"
#include "platform/message_box.h"
#include "widgets/event_pump.h"
#include "ui/main/pace.h"


#include <functional>

namespace {

// Returns the number of steps run: all of them, unless Esc stopped the run after one.
int Repeat(int times, const std::function<bool()>& step, const std::function<QString()>& report)
{
    // Counts the steps tried, including those that returned false and so drew nothing.
    int done = 0;
    {
        RunInProgress run;
        while (done < times) {
            ++done;
            if (step()) {
                DrawFigure();
                PrintLine(report());
                PauseAfterDrawnStep();
            }
            // Tested after the step, so one step runs even if a stop is already requested. With
            // times 5 and Esc during the second pause, the result is 2.
            if (RunInProgress::StopRequested()) break;
        }
    }
    FlushDisplayAreas();
    return done;
}

bool Rotate() { return RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ); }

} // namespace

void ClearScreen(bool noAsk)
{
    if (!noAsk && ShowMessage(QStringLiteral("画面を消してもいいですか。"), QStringLiteral("確認"),
                              MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    DrawAxes();
}

void ShowNewFigure(const QString& caption)
{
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

void ResetFigure()
{
    // The vertices are reverted whatever the answer to the question is; No only keeps the old
    // picture beneath the new drawing.
    RevertVertices();
    ClearScreen(false);
    DrawFigure();
}

bool ConfirmQuit()
{
    return ShowMessage(QStringLiteral("終了してもいいですか"), QStringLiteral("確認"),
                       MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

int RepeatTranslation() { return Repeat(RoundCount(gIdouCount), TranslateFigure, TranslationReport); }

int TranslateOnce() { return Repeat(1, TranslateFigure, TranslationReport); }

int RepeatRotation() { return Repeat(RoundCount(gRotateCount), Rotate, RotationReport); }

int RepeatScaling() { return Repeat(gScaleCount, ScaleFigure, ScalingReport); }

void ReportReflection()
{
    DrawFigure();
    PrintLine(ReflectionReport());
}

int RunCompositeSequence()
{
    int passes = 0;
    {
        RunInProgress run;
        // RunComposite holds the loop here, so drawing with its pause and the test for a stop are
        // handed to it as callbacks.
        passes = RunComposite([] {
            DrawFigure();
            PauseAfterDrawnStep();
        }, [] { return RunInProgress::StopRequested(); });
    }
    // No pass ran (a count of 0 or less): nothing was done, so nothing is summed up.
    if (passes > 0)
        for (const QString& line : CompositeSummaryLines(gCmd)) PrintLine(line);
    FlushDisplayAreas();
    return passes;
}

bool LoadFigureFile(const QString& path)
{
    // The empty path is ruled out first, so a cancelled choice never reaches the file reader.
    if (path.isEmpty() || !ReadFigureFile(path)) return false;
    ShowNewFigure(path);
    return true;
}

bool ShowListedFigure(int row, const QString& title)
{
    if (!LoadSelectedFigure(row)) return false;
    ShowNewFigure(title);
    return true;
}
