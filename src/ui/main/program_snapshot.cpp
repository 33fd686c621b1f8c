#include "ui/main/program_snapshot.h"

#include "display/display_areas.h"
#include "display/display_state.h"
#include "display/figure_render.h"
#include "display/formula_panel.h"

#include <cstring>

namespace {

SnapshotView& View()
{
    static SnapshotView view;
    return view;
}

} // namespace

bool FigureState::operator==(const FigureState& o) const
{
    return std::memcmp(vertices.data(), o.vertices.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0 &&
           count == o.count && wire == o.wire;
}

ProgramSnapshot TakeSnapshot()
{
    ProgramSnapshot s;
    s.figure = {gChouten, gChoutenCount, gWire};
    s.saved = {gChoutenSave, gChoutenCountSave, gWireSave};
    s.flags = {gDim, gShowNames};
    s.cood = SavePicture(CoodArea());
    s.shiki = SavePicture(ShikiArea());
    s.panelLines = FormulaPanelLines();
    if (View().listRow) s.listRow = View().listRow();
    if (View().title) s.title = View().title();
    s.exercise = CurrentExercise();
    s.positions = FigureDrawnPositions();
    return s;
}

void RestoreSnapshot(const ProgramSnapshot& s)
{
    gChouten = s.figure.vertices;
    gChoutenCount = s.figure.count;
    gWire = s.figure.wire;
    gChoutenSave = s.saved.vertices;
    gChoutenCountSave = s.saved.count;
    gWireSave = s.saved.wire;
    gDim = s.flags.dim;
    gShowNames = s.flags.showNames;
    RestorePicture(CoodArea(), s.cood);
    RestorePicture(ShikiArea(), s.shiki);
    RestoreFormulaPanelLines(s.panelLines);
    CurrentExercise() = s.exercise;
    FigureDrawnPositions() = s.positions;
    if (View().show) View().show(s);
}

void SetSnapshotView(SnapshotView view) { View() = std::move(view); }
