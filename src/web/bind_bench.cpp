// The benchmark's entry into the module (bench/web_budget.mjs drives it from a page of its own):
// the composite sequence run as the desktop's tessaro_stress runs it, straight through the
// program's routine, in runs of at most 1000 passes, without an undo entry.
#include "geometry/composite.h"
#include "program/main_routines.h"
#include "text/string_ops.h"

#include <algorithm>
#include <cstdint>
#include <emscripten/emscripten.h>

extern "C" {

// Runs commands (letters T, R, S, I) for passes passes over the figure shown; returns the
// passes run.
EMSCRIPTEN_KEEPALIVE int tessaro_bench_composite(const char* commands, int passes)
{
    gCmd = FromUtf8(commands);
    int done = 0;
    while (done < passes) {
        const int n = std::min(1000, passes - done);
        gNrepeat = static_cast<std::int16_t>(n);
        RunCompositeSequence();
        done += n;
    }
    return done;
}

} // extern "C"
