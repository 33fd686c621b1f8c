#pragma once

#include <functional>

// How fast a run goes: after each drawn position of a repeated step, each drawn pass of a
// composite run and each row of a replay, the front end waits by the pace. Fast waits not at
// all, as the program always did.
enum class Pace { Fast, Normal, Slow };
// The pause of a pace in milliseconds.
int PauseMilliseconds(Pace pace);
// A stored pace (0, 1, 2); anything else is Fast.
Pace PaceFromStored(int stored, bool valid = true);

// The run of a repeated step: step is tried up to times times; after each one it applied,
// drawn(number of the step) is called; after every step, applied or refused, stop() is asked
// and ends the run when it answers true (Esc during a run). Returns the number of steps run.
int RunRepeated(int times, const std::function<bool()>& step,
                const std::function<void(int step)>& drawn, const std::function<bool()>& stop);
