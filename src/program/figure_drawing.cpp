/*
 * Collects clicked points into an outline over the coordinate picture and makes it the current
 * figure, or drops it. One static state holds the points and a kept copy of the picture, and each
 * redraw starts from that copy. BeginFigureDrawing must come first, as clicks are ignored until it
 * has set the state active. Closing the outline, Enter and Esc all end by putting the picture back
 * and resetting the state.
 */
#include "program/figure_drawing.h"

#include "platform/message_box.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "raster/surface.h"
#include "scene/figure_render.h"
#include "scene/scene_host.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"

#include <algorithm>

namespace {

// The drawing in progress: its vertices and the picture it began over.
struct DrawingState {
    bool active = false;
    std::vector<Zahyo> points;
    PictureKeep before;
};

DrawingState& Drawing()
{
    static DrawingState state;
    return state;
}

// The picture as the drawing began, then the lines so far in black and each vertex's disc in its
// colour (the names too while they are shown), so the pupil sees every point placed.
void DrawOutlineSoFar()
{
    SceneHost& host = CurrentSceneHost();
    DrawingState& d = Drawing();
    // Putting the kept picture back first removes the lines and discs of the previous redraw.
    host.PutBackPicture(PictureId::Cood, d.before);
    Surface* a = CoodSurface();
    if (!a) return;
    // The pen, fill and position settings change below, so the surface's own are kept and set
    // again at the end.
    const PictureState state = a->State();
    // Starts at 1 because each line joins a vertex to the one before it: three points give two
    // lines, one point gives none.
    for (std::size_t i = 1; i < d.points.size(); ++i) {
        float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        ProjectToScreen(d.points[i - 1], X1, Y1);
        ProjectToScreen(d.points[i], X2, Y2);
        a->Line(X1, Y1, X2, Y2, PaletteColor(0));
    }
    // A second pass, so that the discs lie over the line ends.
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        float X = 0, Y = 0;
        ProjectToScreen(d.points[i], X, Y);
        const int n = static_cast<int>(i);
        if (gShowNames) {
            a->SetForeColor(PaletteColor(9));
            a->SetPosition(X, Y);
            a->Print(std::u16string(1, VertexLetter(n)));
        }
        a->SetFillSolid(true);
        // The colours repeat after 15 vertices: index 15 has the colour of index 0 again.
        a->SetFillColor(PaletteColor(n % 15));
        a->Circle(X, Y, 3, PaletteColor(n % 15));
    }
    a->SetState(state);
    host.FlushPictures();
}

void Finish()
{
    // Assigning a fresh state clears the flag, the points and the kept picture together, so
    // whatever is still needed of them must be used before this call.
    DrawingState& d = Drawing();
    d = DrawingState{};
}

// The outline becomes the current figure, read as a figure is: saved, named from A, drawn.
void MakeFigure(bool closed)
{
    // The figure is built and the picture put back before Finish, which empties both sources.
    const Figure f = DrawnFigure(Drawing().points, closed);
    CurrentSceneHost().PutBackPicture(PictureId::Cood, Drawing().before);
    Finish();
    SetCurrentFigure(f);
    CommitFigure();
    CurrentShownFigure().title = kDrawnFigureTitle;
    ShowNewFigure(kDrawnFigureTitle);
}

// Exact comparison works because the coordinates are rounded to 0.5, and such multiples have an
// exact float form.
bool SamePoint(const Zahyo& a, float x, float y) { return a.x == x && a.y == y; }

} // namespace

Figure DrawnFigure(const std::vector<Zahyo>& points, bool closed)
{
    Figure f;
    // Points beyond the 26th are left out, as the wire has no letter for them.
    const int n = std::min<int>(static_cast<int>(points.size()), kMaxDrawnVertices);
    for (int i = 0; i < n; ++i) {
        f.vertices[static_cast<std::size_t>(i)] = {points[static_cast<std::size_t>(i)].x,
                                                   points[static_cast<std::size_t>(i)].y, 0.0f};
        if (i > 0) f.wire += u'-';
        f.wire += VertexLetter(i);
    }
    // Closing adds a letter to the wire but no vertex: a closed triangle has the wire "A-B-C-A"
    // and a count of 3.
    if (closed && n > 0) f.wire += std::u16string(u"-") + VertexLetter(0);
    f.count = static_cast<int16_t>(n);
    return f;
}

bool BeginFigureDrawing()
{
    DrawingState& d = Drawing();
    if (d.active) return false;
    if (gDim != 2) {
        ShowMessage(u"図形をかくのは２次元表示のときです。２次元を選んでからかいてください。",
                    kDrawFigureEntry, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    d.active = true;
    d.points.clear();
    d.before = CurrentSceneHost().KeepPicture(PictureId::Cood);
    return true;
}

bool FigureDrawingActive() { return Drawing().active; }

// The reference is to the live list, which grows with the next clicks and is empty once the
// drawing has ended.
const std::vector<Zahyo>& FigureDrawingPoints() { return Drawing().points; }

DrawClick ClickFigureDrawing(double X, double Y)
{
    DrawingState& d = Drawing();
    float x = 0, y = 0;
    if (!d.active || !PlanePointAtPixel(X, Y, x, y)) return DrawClick::Ignored;
    // Tested before the first vertex, so a second click on the same spot does not close an outline
    // that has just begun.
    if (!d.points.empty() && SamePoint(d.points.back(), x, y)) return DrawClick::Repeated;
    if (!d.points.empty() && SamePoint(d.points.front(), x, y)) {
        // Too few to close: a second line back to the first vertex would make no outline.
        if (d.points.size() < 3) return DrawClick::Repeated;
        MakeFigure(true);
        return DrawClick::Closed;
    }
    // Tested after the closing click, so that an outline of 26 vertices can still be closed on its
    // first one.
    if (static_cast<int>(d.points.size()) >= kMaxDrawnVertices) {
        ShowMessage(u"頂点は26個（A から Z）までです。最初の頂点をクリックして閉じるか、Enter "
                    u"で終わってください。",
                    kDrawFigureEntry, MsgButtons::OK, MsgIcon::Exclamation);
        return DrawClick::Full;
    }
    d.points.push_back({x, y, 0.0f});
    DrawOutlineSoFar();
    return DrawClick::Added;
}

bool EndFigureDrawing()
{
    if (!Drawing().active) return false;
    // One point makes no line, so nothing becomes a figure and the picture is put back.
    if (Drawing().points.size() < 2) {
        AbandonFigureDrawing();
        return false;
    }
    MakeFigure(false);
    return true;
}

void AbandonFigureDrawing()
{
    DrawingState& d = Drawing();
    if (!d.active) return;
    CurrentSceneHost().PutBackPicture(PictureId::Cood, d.before);
    CurrentSceneHost().FlushPictures();
    Finish();
}

// Drops a drawing without putting the kept picture back, unlike AbandonFigureDrawing.
void StartFigureDrawingState() { Finish(); }
