/*
 * Keeps the chosen pace, Fast until one is set, and passes a run's begin, end and stop query to
 * the current scene host.
 */
#include "program/run_control.h"

#include "scene/scene_host.h"

namespace {

Pace chosenPace = Pace::Fast;

} // namespace

Pace CurrentPace() { return chosenPace; }

void SetCurrentPace(Pace pace) { chosenPace = pace; }

ProgramRun::ProgramRun() { CurrentSceneHost().BeginRun(); }

ProgramRun::~ProgramRun() { CurrentSceneHost().EndRun(); }

bool ProgramRun::StopRequested() { return CurrentSceneHost().RunStopRequested(); }

void PauseAfterDrawnStep()
{
    const int ms = PauseMilliseconds(chosenPace);
    // Once a stop is requested the wait is skipped, so the run ends sooner.
    if (ms > 0 && !ProgramRun::StopRequested()) CurrentSceneHost().Pause(ms);
}
