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
#include "scene/vertex_names.h"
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
    return images == o.images && drawn == o.drawn && lastCount == o.lastCount &&
           std::memcmp(last.data(), o.last.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0;
}

DrawnPositions& FigureDrawnPositions()
{
    static DrawnPositions positions;
    return positions;
}

void ForgetDrawnPositions() { FigureDrawnPositions() = DrawnPositions{}; }

bool PictureNotes::operator==(const PictureNotes& o) const
{
    return names == o.names && SamePicture(beforeNewest, o.beforeNewest) &&
           sinceNewest == o.sinceNewest && newestEdges == o.newestEdges &&
           pointColour == o.pointColour;
}

PictureNotes& CoodPictureNotes()
{
    static PictureNotes notes;
    return notes;
}

void ForgetPictureNotes() { CoodPictureNotes() = PictureNotes{}; }

namespace {

// Notes the position about to be drawn; returns the images drawn since the figure was read.
int NoteDrawnPosition(int count)
{
    DrawnPositions& p = FigureDrawnPositions();
    const bool same = p.lastCount == count &&
                      std::memcmp(p.last.data(), gChouten.data(), sizeof(Zahyo) * count) == 0;
    if (p.drawn && !same && p.images < INT32_MAX) ++p.images;
    p.drawn = true;
    p.last = gChouten;
    p.lastCount = static_cast<int16_t>(count);
    return p.images;
}

// Keeps the coordinate area's notes: what is drawn after the newest position, and an erase.
class NotesWatch : public SurfaceWatch {
public:
    void Drawn(const DrawPrimitive& prim) override
    {
        PictureNotes& n = CoodPictureNotes();
        if (n.beforeNewest) n.sinceNewest.push_back(prim);
    }
    void Erased() override { CoodPictureNotes() = PictureNotes{}; }
};

NotesWatch& Watch()
{
    static NotesWatch watch;
    return watch;
}

// Watches a from now on. Notes taken on another picture (of a host no longer installed) are
// dropped: they say nothing of this one.
void WatchCood(Surface& a)
{
    if (a.Watch() != &Watch()) CoodPictureNotes() = PictureNotes{};
    a.SetWatch(&Watch());
}

// Draws the newest position again in the normal colour: the picture before it is put back and
// everything drawn since is drawn again, its edges recoloured, so that the picture is the one
// drawn without the newest colour. The drawing state stays as it is now.
void TurnNewestBack(Surface& a)
{
    PictureNotes& n = CoodPictureNotes();
    if (!n.beforeNewest) return;
    const PictureKeep before = std::move(n.beforeNewest);
    const std::vector<DrawPrimitive> since = std::move(n.sinceNewest);
    n.beforeNewest = nullptr;
    n.sinceNewest.clear();
    const PictureState now = a.State();
    CurrentSceneHost().PutBackPicture(PictureId::Cood, before);
    for (std::size_t i = 0; i < since.size(); ++i) {
        DrawPrimitive p = since[i];
        if (static_cast<int32_t>(i) < n.newestEdges)
            p.colour = p.kind == DrawPrimitive::Kind::Line ? PaletteColor(0) : n.pointColour;
        a.Redraw(p);
    }
    n.newestEdges = 0;
    a.SetState(now);
}

} // namespace

void DrawFigure()
{
    ShowPleaseWait();
    SceneHost& host = CurrentSceneHost();
    SceneDrawing busy;
    if (gClearEach) DrawAxes();
    Surface* a = CoodSurface();
    const bool aids = lessonAids.primeNames;
    PictureNotes& notes = CoodPictureNotes();
    if (a && (aids || notes.beforeNewest)) {
        WatchCood(*a);
        TurnNewestBack(*a);
    }
    DrawCorrespondence();
    const int count = std::clamp<int>(gChoutenCount, 0, MAXCHOUTEN);
    const int images = NoteDrawnPosition(count);
    if (a) {
        const std::u16string wire = gWire;
        // An image stands out while it is the newest, where the host can put the picture back.
        if (aids && images > 0) notes.beforeNewest = host.KeepPicture(PictureId::Cood);
        const bool newest = notes.beforeNewest != nullptr;
        const Rgb black = newest ? kNewestColour : PaletteColor(0);
        const Rgb pointColour = a->ForeColor();
        // A long wire keeps the window answering by time, and Esc ends its drawing.
        WalkWire(wire, [&](WireStep step, int k) {
            double X = 0, Y = 0;
            ProjectToScreenForLine(gChouten[k], X, Y);
            if (step == WireStep::Line) a->LineTo(X, Y, black);
            else a->PSet(X, Y, newest ? kNewestColour : a->ForeColor());
            return !host.KeepAnswering();
        });
        if (newest) {
            notes.newestEdges = static_cast<int32_t>(notes.sinceNewest.size());
            notes.pointColour = pointColour;
        }
        if (gShowNames) {
            a->SetForeColor(PaletteColor(9));
            const std::vector<PixelBox> labels = aids ? AxisLabelBoxes() : std::vector<PixelBox>{};
            for (int i = 0; i < count; ++i) {
                float X = 0, Y = 0;
                ProjectToScreen(gChouten[i], X, Y);
                if (!aids) {
                    a->SetPosition(X, Y);
                    a->Print(std::u16string(1, VertexLetter(i)));
                    continue;
                }
                std::vector<PixelBox> taken = labels;
                taken.insert(taken.end(), notes.names.begin(), notes.names.end());
                const PixelBox box = FreeNamePlace(VertexNameBox(*a, X, Y, i, images), taken,
                                                   a->Width(), a->Height());
                notes.names.push_back(box);
                // At the vertex itself, the place is the vertex's own unrounded pixel, as before.
                const bool atVertex = box == VertexNameBox(*a, X, Y, i, images);
                PrintVertexName(*a, atVertex ? X : box.x, atVertex ? Y : box.y, i, images);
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
