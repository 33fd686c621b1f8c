#pragma once

#include "geometry/run.h"

Pace CurrentPace();
// Stores the pace in the preferences as well.
void SetPace(Pace pace);
// Reads the pace from the preferences (Fast when nothing valid is stored).
void LoadPace();
// Waits by the current pace, the window responsive and input other than Esc ignored.
void PauseAfterDrawnStep();
