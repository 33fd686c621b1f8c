/*
 * Draws arbitrary bytes as the wire text through the real drawing code into picture areas that
 * have no parent widget. The areas are created once and kept between inputs, while the vertex
 * table is refilled for each one.
 */
#include "display/display_areas.h"
#include "fuzz_support.h"
#include "model/figure.h"
#include "scene/figure_render.h"
#include "view/display_state.h"
#include "widgets/picture_area.h"

#include <cmath>
#include <cstring>
#include <limits>

// Any byte string as the wire text, on a full table whose entries include far, infinite and
// NaN coordinates.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpFuzzProgram();
    static PictureArea* cood = CreateCoodArea(nullptr);
    static PictureArea* shiki = CreateShikiArea(nullptr);
    (void)shiki;
    const float specials[] = {0,
                              1,
                              -3.5f,
                              9.99f,
                              1e30f,
                              -1e30f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    // The three strides mix the special values differently per axis: i = 8 gives (NaN, 0, -3.5).
    for (int i = 0; i < MAXCHOUTEN; ++i)
        gChouten[i] = {specials[i % 9], specials[(i / 9) % 9], specials[(i * 7) % 9]};
    gChoutenCount = MAXCHOUTEN;
    size_t wireSize = size;
    if (size > 0) {
        // The first byte picks the display modes and stays in the wire as well: 'A' (65) means
        // three dimensions, no names, no clearing. An empty input keeps the modes of the one
        // before.
        gDim = (data[0] & 1) ? 3 : 2;
        gShowNames = (data[0] & 2) ? kTrue : kFalse;
        gClearEach = (data[0] & 4) ? kTrue : kFalse;
    }
    gWire = InputLatin1(data, wireSize);
    DrawFigure();
    if (cood->image().isNull()) __builtin_trap();
    return 0;
}
