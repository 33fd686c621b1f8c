/*
 * Copies the program-wide state into one value and writes it back, which is how the history undoes
 * and redoes without running a command. The three functions over ProgramSnapshot go through the
 * same fields: one left out of the comparison would make a command that changed only that field
 * count as no change, and one left out of taking or restoring would not survive an undo.
 */
#include "program/program_snapshot.h"

#include "geometry/transform.h"
#include "scene/formula_panel.h"
#include "view/display_state.h"

ShownFigure& CurrentShownFigure()
{
    static ShownFigure shown;
    return shown;
}

void StartShownFigure() { CurrentShownFigure() = ShownFigure{}; }

bool ProgramSnapshot::operator==(const ProgramSnapshot& o) const
{
    // The figures and flags come first, so the pictures are compared only when those agree.
    return figure == o.figure && saved == o.saved && flags == o.flags &&
           SamePicture(cood, o.cood) && SamePicture(shiki, o.shiki) && panelLines == o.panelLines &&
           shown == o.shown && exercise == o.exercise && positions == o.positions &&
           coodNotes == o.coodNotes && movesSinceRead == o.movesSinceRead;
}

ProgramSnapshot TakeSnapshot()
{
    SceneHost& host = CurrentSceneHost();
    ProgramSnapshot s;
    s.figure = CurrentFigure();
    s.saved = SavedFigure();
    s.flags = {gDim, gShowNames};
    s.cood = host.KeepPicture(PictureId::Cood);
    s.shiki = host.KeepPicture(PictureId::Shiki);
    s.panelLines = PanelLines();
    s.shown = CurrentShownFigure();
    s.exercise = CurrentExercise();
    s.positions = FigureDrawnPositions();
    s.coodNotes = CoodPictureNotes();
    s.movesSinceRead = MovesSinceRead();
    return s;
}

void RestoreSnapshot(const ProgramSnapshot& s)
{
    SceneHost& host = CurrentSceneHost();
    SetCurrentFigure(s.figure);
    SetSavedFigure(s.saved);
    gDim = s.flags.dim;
    gShowNames = s.flags.showNames;
    // The pictures are put back as kept, not drawn again, so traces of earlier steps return too.
    host.PutBackPicture(PictureId::Cood, s.cood);
    host.PutBackPicture(PictureId::Shiki, s.shiki);
    RestorePanelLines(s.panelLines);
    CurrentShownFigure() = s.shown;
    CurrentExercise() = s.exercise;
    // The positions and notes go back together with the picture they were taken with, so that
    // later drawing continues from what is on it.
    FigureDrawnPositions() = s.positions;
    CoodPictureNotes() = s.coodNotes;
    MovesSinceRead() = s.movesSinceRead;
}
