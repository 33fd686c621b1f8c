// The library index reader over bytes in memory.
#include "fuzz_support.h"
#include "model/figure_index.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    int n = 0;
    ReadFigureIndexBytes(InputBytes(data, size), [&](const std::u16string&) { ++n; });
    if (n > MAXZUKEI) __builtin_trap();
    return 0;
}
