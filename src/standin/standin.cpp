/*
 * Two self-contained routines: a byte hash and a float sum.
 */
#include "standin/standin.h"

#include <cstdio>

uint32_t StandInChecksum(std::string_view bytes)
{
    uint32_t h = 2166136261u;
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up could sign-extend into h's upper bits.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string StandInSum(int count)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += 0.1f;
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(sum));
    return text;
}
