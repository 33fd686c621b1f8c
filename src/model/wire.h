#pragma once

#include <string_view>

// What a vertex reference of a wire text does: in mode "-" a line to the vertex, in mode "@" a
// move there that starts a new stroke.
enum class WireStep { Line, Move };

// Walks the wire text by its grammar (capital letters refer to vertices 0 to 25, every other
// character becomes the mode, "@" at the start) and calls step(kind, vertex) for each reference
// in mode "-" or "@"; step returns false to stop the walk there.
template <class Step>
void WalkWire(std::u16string_view wire, Step&& step)
{
    char16_t mode = u'@';
    for (const char16_t u : wire) {
        if (u >= u'A' && u <= u'Z') {
            if (mode == u'-' || mode == u'@') {
                if (!step(mode == u'-' ? WireStep::Line : WireStep::Move,
                          static_cast<int>(u - u'A')))
                    return;
            }
        } else {
            mode = u;
        }
    }
}
