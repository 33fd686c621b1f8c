#pragma once

// How fast a run goes: after each drawn position of a repeated step, each drawn pass of a
// composite run and each row of a replay, the window waits by the pace. Fast waits not at all,
// as the program always did.
enum class Pace { Fast, Normal, Slow };

Pace CurrentPace();
// Stores the pace in the preferences as well.
void SetPace(Pace pace);
// Reads the pace from the preferences (Fast when nothing valid is stored).
void LoadPace();
// The pause of a pace in milliseconds.
int PauseMilliseconds(Pace pace);
// Waits by the current pace, the window responsive and input other than Esc ignored.
void PauseAfterDrawnStep();
