/*
 * Brings the program-wide state to its start values by calling each part's own reset in turn.
 * State added elsewhere needs its reset called here, or a second start would keep the old value.
 */
#include "program/start_up.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/figure_drawing.h"
#include "program/program_snapshot.h"
#include "scene/figure_render.h"
#include "scene/lesson_options.h"
#include "view/display_state.h"

void StartProgramState()
{
    StartFigureState();
    StartDisplayState();
    StartLessonOptions();
    ForgetDrawnPositions();
    ForgetPictureNotes();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
    StartExerciseState();
    StartShownFigure();
    StartFigureDrawingState();
}
