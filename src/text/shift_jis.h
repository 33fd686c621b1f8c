#pragma once

#include <string>
#include <string_view>

// The Japanese Windows code page, in both directions.

// Decodes bytes; false when a byte or pair is not valid there (out then unspecified).
bool DecodeShiftJis(std::string_view bytes, std::u16string& out);
// Decodes bytes, putting U+FFFD where a byte is not valid; the next byte starts a character anew.
std::u16string DecodeShiftJisLenient(std::string_view bytes);
// Encodes text; false when a character has no code there (out then unspecified).
bool EncodeShiftJis(std::u16string_view text, std::string& out);
