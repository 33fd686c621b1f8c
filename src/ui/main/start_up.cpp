#include "ui/main/start_up.h"

#include "display/display_state.h"
#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/transform.h"
#include "model/figure.h"

void StartProgramState()
{
    StartFigureState();
    StartDisplayState();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
}
