#pragma once

#include "program/run_control.h"

// Chooses the pace and stores it in the preferences as well.
void SetPace(Pace pace);
// Reads the pace from the preferences (Fast when nothing valid is stored).
void LoadPace();
