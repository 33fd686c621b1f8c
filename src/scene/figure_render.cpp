#include "scene/figure_render.h"

#include "model/figure.h"
#include "model/wire.h"
#include "raster/surface.h"
#include "scene/axes.h"
#include "scene/correspondence.h"
#include "scene/exercise_target.h"
#include "scene/formula_panel.h"
#include "scene/lesson_options.h"
#include "scene/scene_host.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"

#include <algorithm>
#include <cstring>

namespace {
std::function<void()>& Observer()
{
    static std::function<void()> observer;
    return observer;
}
} // namespace

void SetDrawObserver(std::function<void()> observer) { Observer() = std::move(observer); }

bool DrawnPositions::operator==(const DrawnPositions& o) const
{
    return moved == o.moved && drawn == o.drawn && lastCount == o.lastCount &&
           std::memcmp(last.data(), o.last.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0;
}

DrawnPositions& FigureDrawnPositions()
{
    static DrawnPositions positions;
    return positions;
}

void ForgetDrawnPositions() { FigureDrawnPositions() = DrawnPositions{}; }

namespace {

// Notes the position about to be drawn; true when the figure counts as moved.
bool NoteDrawnPosition(int count)
{
    DrawnPositions& p = FigureDrawnPositions();
    const bool same = p.lastCount == count &&
                      std::memcmp(p.last.data(), gChouten.data(), sizeof(Zahyo) * count) == 0;
    if (p.drawn && !same) p.moved = true;
    p.drawn = true;
    p.last = gChouten;
    p.lastCount = static_cast<int16_t>(count);
    return p.moved;
}

} // namespace

void DrawFigure()
{
    ShowPleaseWait();
    SceneHost& host = CurrentSceneHost();
    SceneDrawing busy;
    if (gClearEach) DrawAxes();
    DrawCorrespondence();
    Surface* a = CoodSurface();
    const int count = std::clamp<int>(gChoutenCount, 0, MAXCHOUTEN);
    const bool moved = NoteDrawnPosition(count);
    if (a) {
        const std::u16string wire = gWire;
        const Rgb black = PaletteColor(0);
        // A long wire keeps the window answering by time, and Esc ends its drawing.
        WalkWire(wire, [&](WireStep step, int k) {
            double X = 0, Y = 0;
            ProjectToScreenForLine(gChouten[k], X, Y);
            if (step == WireStep::Line) a->LineTo(X, Y, black);
            else a->PSet(X, Y, a->ForeColor());
            return !host.KeepAnswering();
        });
        if (gShowNames) {
            const std::u16string mark = lessonAids.primeNames && moved ? u"′" : u"";
            a->SetForeColor(PaletteColor(9));
            for (int i = 0; i < count; ++i) {
                float X = 0, Y = 0;
                ProjectToScreen(gChouten[i], X, Y);
                a->SetPosition(X, Y);
                a->Print(VertexLetter(i) + mark);
            }
            a->SetForeColor(PaletteColor(0));
        }
        if (DiscsSelected()) {
            for (int i = 0; i < count; ++i) {
                float X = 0, Y = 0;
                ProjectToScreen(gChouten[i], X, Y);
                a->SetFillSolid(true);
                a->SetFillColor(PaletteColor(i % 15));
                a->Circle(X, Y, 3, PaletteColor(i % 15));
            }
        }
    }
    ClearFormulaPanel();
    PrintExerciseTask();
    // Within a run the screen follows at its own pace; the run brings it up to date at its end.
    if (!host.RunActive()) host.FlushPictures();
    if (Observer()) Observer()();
}
