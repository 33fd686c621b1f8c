// Any byte string as the wire text, walked by its grammar and projected as the drawing does, on
// a full table whose entries include far, infinite and NaN coordinates; nothing is drawn.
#include "fuzz_support.h"
#include "model/figure.h"
#include "model/wire.h"
#include "view/display_state.h"
#include "view/projection.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = [] {
        const float specials[] = {0,
                                  1,
                                  -3.5f,
                                  9.99f,
                                  1e30f,
                                  -3e38f,
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
        for (int i = 0; i < MAXCHOUTEN; ++i)
            gChouten[i] = {specials[i % 9], specials[(i / 9) % 9], specials[(i * 7) % 9]};
        return true;
    }();
    (void)once;
    gDim = size > 0 && (data[0] & 1) ? 3 : 2;
    const std::u16string wire = InputLatin1(data, size);
    std::size_t steps = 0;
    WalkWire(wire, [&](WireStep, int k) {
        if (k < 0 || k > 25) __builtin_trap();
        const Zahyo& v = gChouten[k];
        double X = 0, Y = 0;
        ProjectToScreenForLine(v, X, Y);
        // Only a vertex that is itself infinite or not a number has no pixel.
        const bool finite = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        if (finite && !(std::isfinite(X) && std::isfinite(Y))) __builtin_trap();
        return ++steps <= wire.size();
    });
    if (steps > wire.size()) __builtin_trap();
    return 0;
}
