#include "fuzz_support.h"
#include "model/figure_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    WriteInput("index.dat", data, size);
    int n = 0;
    LoadFigureIndex([&](const QString&) { ++n; });
    if (n > MAXZUKEI) __builtin_trap();
    return 0;
}
