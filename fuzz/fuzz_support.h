#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A quiet program for the harnesses: offscreen application with the desktop's file store,
// message boxes answered at once, a program folder in memory-backed storage.
void SetUpFuzzProgram();
// The input as bytes, without a copy.
inline std::string_view InputBytes(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}
// The input as text, one unit per byte (Latin-1), as a wire text that came in as bytes.
inline std::u16string InputLatin1(const uint8_t* data, size_t size)
{
    return std::u16string(data, data + size);
}
// Writes the input as the named file of the program folder; returns its path.
std::u16string WriteInput(const char16_t* name, const uint8_t* data, size_t size);
