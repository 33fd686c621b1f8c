/*
 * Copies the program's changeable state into one value and writes such a value back. The two
 * functions mirror each other: a field added to the snapshot needs a line in both, or restoring
 * would leave that part at its newer value.
 */
#include "ui/main/program_snapshot.h"

#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "scene/figure_render.h"
#include "view/display_state.h"

ShownFigure& CurrentShownFigure()
{
    // Made on the first call and returned by reference, so callers change the shared value by
    // assigning to the result.
    static ShownFigure shown;
    return shown;
}

void StartShownFigure() { CurrentShownFigure() = ShownFigure{}; }

ProgramSnapshot TakeSnapshot()
{
    ProgramSnapshot s;
    s.figure = CurrentFigure();
    s.saved = SavedFigure();
    s.flags = {gDim, gShowNames};
    s.cood = SavePicture(CoodArea());
    s.shiki = SavePicture(ShikiArea());
    s.panelLines = FormulaPanelLines();
    s.shown = CurrentShownFigure();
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
    CurrentShownFigure() = s.shown;
    CurrentExercise() = s.exercise;
    FigureDrawnPositions() = s.positions;
}
