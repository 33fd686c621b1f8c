// The figure reader over bytes in memory. The way back through the writer and a real file is
// fuzz_figure_file's, the number rule's fuzz_number's.
#include "fuzz_support.h"
#include "model/figure.h"
#include "model/figure_file.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    StartFigureState();
    if (!ReadFigureBytes(u"fuzz.usd", InputBytes(data, size))) return 0;
    if (gChoutenCount < 0 || gChoutenCount > MAXCHOUTEN) __builtin_trap();
    // What was read is the saved copy too, and every coordinate is a finite single.
    if (gChoutenCountSave != gChoutenCount || gWireSave != gWire) __builtin_trap();
    for (int i = 0; i < gChoutenCount; ++i) {
        const Zahyo& v = gChouten[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) __builtin_trap();
        if (v.x != gChoutenSave[i].x || v.y != gChoutenSave[i].y || v.z != gChoutenSave[i].z)
            __builtin_trap();
    }
    return 0;
}
