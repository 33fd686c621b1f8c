#pragma once

#include <string>
#include <string_view>

// The Japanese Windows code page (Shift-JIS with the NEC and IBM additions and the user-defined
// area 0xF040-0xF9FC as U+E000-U+E757), read and written exactly as the desktop's converter
// (Qt's "windows-31j") does.

// Decodes bytes into out, replacing what it held; false when a byte or a pair is not valid
// there (out is then unspecified).
bool DecodeShiftJis(std::string_view bytes, std::u16string& out);
// Decodes bytes, putting one U+FFFD for each byte that starts no valid character: a lead byte
// whose pair is not valid (or that ends the bytes) is one U+FFFD, and the byte after it starts
// a character anew.
std::u16string DecodeShiftJisLenient(std::string_view bytes);
// Encodes text into out, replacing what it held; false when a code unit has no code there
// (every surrogate among them, so nothing beyond the BMP), out then unspecified.
bool EncodeShiftJis(std::u16string_view text, std::string& out);
