#pragma once

#include <string>
#include <string_view>

// Small operations on the core's text, UTF-16 throughout; the front ends convert at their edge.

// ASCII bytes as UTF-16 (each byte one unit).
std::u16string AsciiText(std::string_view ascii);
// A whole number in decimal, "-" before a negative one.
std::u16string DecimalText(long long v);
bool StartsWith(std::u16string_view s, std::u16string_view prefix);
bool EndsWith(std::u16string_view s, std::u16string_view suffix);
bool Contains(std::u16string_view s, char16_t c);
// Blanks and tabs (half-width only) removed at both ends.
std::u16string_view TrimBlanks(std::u16string_view s);
// UTF-8 to and from the core's UTF-16, for the transcripts and the page; lone surrogates and
// bad bytes become U+FFFD.
std::string ToUtf8(std::u16string_view s);
std::u16string FromUtf8(std::string_view s);
