#include "ui/main/program_snapshot.h"

#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "scene/figure_render.h"
#include "view/display_state.h"

namespace {

SnapshotView& View()
{
    static SnapshotView view;
    return view;
}

} // namespace

ProgramSnapshot TakeSnapshot()
{
    ProgramSnapshot s;
    s.figure = CurrentFigure();
    s.saved = SavedFigure();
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
    SetCurrentFigure(s.figure);
    SetSavedFigure(s.saved);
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
