/*
 * Carries out the main window's commands: each changes the figure through the geometry calls,
 * draws it, and puts a report or caption in the formula panel. The repeated commands share one
 * loop, while clearing, redrawing and loading are built from the same few drawing calls. Angles,
 * centres and counts come from global parameters, which must be set before a command is called.
 */
#include "ui/main/main_commands.h"

#include "display/axes.h"
#include "display/figure_render.h"
#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "number/number_text.h"
#include "geometry/report_line.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "platform/message_box.h"

#include <functional>

namespace {

// A step that returns false is not drawn or reported, but the loop goes on to the next one. A
// count of 0 or less does nothing.
void Repeat(int times, const std::function<bool()>& step, const std::function<QString()>& report)
{
    for (int i = 0; i < times; ++i) {
        if (step()) {
            DrawFigure();
            PrintLine(report());
        }
    }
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

void ResetFigureCommand()
{
    // The vertices go back before the question is asked, so answering No keeps the old picture and
    // draws the reverted figure over it.
    RevertVertices();
    ClearScreen(false);
    DrawFigure();
}

bool ConfirmQuit()
{
    return ShowMessage(QStringLiteral("終了してもいいですか"), QStringLiteral("確認"),
                       MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void RepeatTranslation() { Repeat(RoundCount(gIdouCount), TranslateFigure, TranslationReport); }

void TranslateOnce() { Repeat(1, TranslateFigure, TranslationReport); }

void RepeatRotation() { Repeat(RoundCount(gRotateCount), Rotate, RotationReport); }

void RepeatScaling() { Repeat(gScaleCount, ScaleFigure, ScalingReport); }

void ReportReflection()
{
    DrawFigure();
    PrintLine(ReflectionReport());
}

void RunCompositeCommand()
{
    RunComposite(DrawFigure);
    for (const QString& line : CompositeSummaryLines(gCmd)) PrintLine(line);
}

void LoadFigureCommand(const QString& path)
{
    if (path.isEmpty()) return;
    if (ReadFigureFile(path)) ShowNewFigure(path);
}
