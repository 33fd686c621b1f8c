/*
 * Shows the running exercise: its target in the coordinate area and its texts on the panel. The
 * exercise is read afresh from CurrentExercise on each call and nothing is kept here, so ending it
 * is enough to make the target and the task stay away from the next drawing.
 */
#include "scene/exercise_target.h"

#include "geometry/exercise.h"
#include "model/wire.h"
#include "raster/surface.h"
#include "scene/formula_panel.h"
#include "scene/scene_host.h"
#include "text/string_ops.h"
#include "view/display_state.h"
#include "view/projection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb kGrey = MakeRgb(160, 160, 160);

// A disc's radius and a pixel on the left and top; a primed name's width and height on the
// right and bottom.
constexpr float kLeft = 4, kTop = 4, kRight = 16, kBottom = 18;
// The inner size of the coordinate area.
constexpr float kWidth = 321, kHeight = 297;

} // namespace

void PrintExerciseTask()
{
    const Exercise& e = CurrentExercise();
    if (!e.running) return;
    PrintLine(u"練習問題: " + ExerciseKindName(e.kind));
    PrintLine(u"灰色の図形にぴったり重ねましょう。");
}

// Does not ask whether an exercise is running, so the caller must.
void PrintVerticesOffTarget()
{
    PrintLine(u"あと " + DecimalText(VerticesOffTarget()) + u" 個の頂点");
}

bool InsideView(const Zahyo& v)
{
    float X = 0, Y = 0;
    ProjectToScreen(v, X, Y);
    // With the margins taken off, X may run from 4 to 305 and Y from 4 to 279, both ends included.
    return X >= kLeft && X <= kWidth - kRight && Y >= kTop && Y <= kHeight - kBottom;
}

void DrawExerciseTarget()
{
    const Exercise& e = CurrentExercise();
    Surface* a = CoodSurface();
    if (!e.running || !a) return;
    const PictureState kept = a->State();
    // Bounds the name and disc loops, whatever count the exercise holds.
    const int count = std::clamp<int>(e.count, 0, MAXCHOUTEN);
    auto pixel = [&e](int i, float& X, float& Y) { ProjectToScreen(e.target[i], X, Y); };

    a->SetLineStyle(1);
    WalkWire(e.wire, [&](WireStep step, int k) {
        float X = 0, Y = 0;
        pixel(k, X, Y);
        // A line goes on from the position the step before left; any other step sets a point and
        // starts there.
        if (step == WireStep::Line) a->LineTo(X, Y, kGrey);
        else a->PSet(X, Y, kGrey);
        return true;
    });
    // The dashes are for the edges only; the discs' outlines come later.
    a->SetLineStyle(0);
    if (gShowNames) {
        a->SetForeColor(kGrey);
        for (int i = 0; i < count; ++i) {
            float X = 0, Y = 0;
            pixel(i, X, Y);
            a->SetPosition(X, Y);
            a->Print(std::u16string(1, VertexLetter(i)));
        }
    }
    if (DiscsSelected()) {
        a->SetFillSolid(true);
        a->SetFillColor(kGrey);
        for (int i = 0; i < count; ++i) {
            float X = 0, Y = 0;
            pixel(i, X, Y);
            a->Circle(X, Y, 3, kGrey);
        }
    }
    // Undoes the line style, colours, fill and position set above, so the drawing that follows
    // starts as if no target were there.
    a->SetState(kept);
}
