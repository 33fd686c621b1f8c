/*
 * Keeps drawn primitives in call order until an erase empties the list.
 */
#include "raster/recording_surface.h"

void RecordingSurface::Erase()
{
    list_.Clear();
    ++erasures_;
}

void RecordingSurface::Draw(const DrawPrimitive& prim) { list_.Append(prim); }
