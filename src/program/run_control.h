#pragma once

#include "geometry/run.h"

// The pace a run goes at, chosen by the user; the front end keeps it in its preferences.
Pace CurrentPace();
void SetCurrentPace(Pace pace);

// Held for the length of a repeated step, a composite run or a replay: the host watches for Esc
// meanwhile (its BeginRun and EndRun, on every path out), and Esc asks the run to stop after its
// current step.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    static bool StopRequested();
};

// Waits by the current pace after a drawn position, the window answering.
void PauseAfterDrawnStep();
