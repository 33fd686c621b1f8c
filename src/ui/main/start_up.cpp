/*
 * Brings the program to its starting state by calling the start routine of each part in turn, from
 * the figure to the exercise and the figure shown.
 */
#include "ui/main/start_up.h"

#include "display/figure_render.h"
#include "display/lesson_options.h"
#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "ui/main/program_snapshot.h"
#include "view/display_state.h"

void StartProgramState()
{
    StartFigureState();
    StartDisplayState();
    StartLessonOptions();
    ForgetDrawnPositions();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
    StartExerciseState();
    StartShownFigure();
}
