/*
 * Turns a pace into a pause and runs a step repeatedly, reporting and asking for a stop along the
 * way.
 */
#include "geometry/run.h"

int PauseMilliseconds(Pace pace)
{
    switch (pace) {
    case Pace::Normal: return 300;
    case Pace::Slow: return 1000;
    case Pace::Fast: break;
    }
    return 0;
}

Pace PaceFromStored(int stored, bool valid)
{
    return valid && stored >= 0 && stored <= 2 ? static_cast<Pace>(stored) : Pace::Fast;
}

int RunRepeated(int times, const std::function<bool()>& step,
                const std::function<void(int step)>& drawn, const std::function<bool()>& stop)
{
    int done = 0;
    while (done < times) {
        // Counted before the step runs, so a refused step still counts in the result.
        ++done;
        if (step() && drawn) drawn(done);
        if (stop && stop()) break;
    }
    return done;
}
