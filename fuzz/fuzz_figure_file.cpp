// The figure reader through a real file, as LOAD reads it: the file access check, the read and
// the atomic writer on the way back.
#include "fuzz_support.h"
#include "model/figure.h"
#include "model/figure_file.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    const std::u16string path = WriteInput(u"fuzz.usd", data, size);
    StartFigureState();
    if (ReadFigureFile(path)) {
        if (gChoutenCount < 0 || gChoutenCount > MAXCHOUTEN) __builtin_trap();
        for (int i = 0; i < gChoutenCount; ++i) {
            if (!std::isfinite(gChouten[i].x) || !std::isfinite(gChouten[i].y) ||
                !std::isfinite(gChouten[i].z))
                __builtin_trap();
        }
        // What was read writes and reads back to the same count and wire.
        const int count = gChoutenCount;
        const std::u16string wire = gWire;
        if (WriteFigureFile(path) && ReadFigureFile(path)) {
            if (gChoutenCount != count) __builtin_trap();
            if (gWire != wire && wire.find(u'\r') == std::u16string::npos) __builtin_trap();
        }
    }
    return 0;
}
