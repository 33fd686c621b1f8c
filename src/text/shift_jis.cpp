/*
 * Converts between code page bytes and UTF-16 by table lookup. Decoding takes each byte's entry in
 * kSingle and reads a second byte through Pair only when that entry is kLead; the strict decoder
 * stops at the first invalid entry, the lenient one writes a replacement and goes on. Encoding
 * finds a block by the character's high byte and the code by its low byte.
 */
#include "text/shift_jis.h"

#include "text/shift_jis_tables.h"

#include <cstddef>
#include <cstdint>

using shift_jis_tables::kEncodeBlockOf;
using shift_jis_tables::kEncodeBlocks;
using shift_jis_tables::kLead;
using shift_jis_tables::kNoChar;
using shift_jis_tables::kNoCode;
using shift_jis_tables::kPairs;
using shift_jis_tables::kSingle;

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The pair's character or kNoChar; lead is a lead byte.
char16_t Pair(unsigned char lead, unsigned char trail)
{
    // The second range goes on where the first ends: 0x9F is row 30, 0xE0 is row 31 and 0xFC is
    // row 59, the last.
    const int row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return kPairs[row * 256 + trail];
}

} // namespace

bool DecodeShiftJis(std::string_view bytes, std::u16string& out)
{
    // Never more characters than bytes: filled in place, then cut to length.
    out.resize(bytes.size());
    char16_t* to = out.data();
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = from + bytes.size();
    while (from != end) {
        const unsigned char b = *from++;
        char16_t c = kSingle[b];
        if (c == kLead) {
            if (from == end) return false;
            c = Pair(b, *from++);
        }
        if (c == kNoChar) return false;
        *to++ = c;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
}

std::u16string DecodeShiftJisLenient(std::string_view bytes)
{
    std::u16string out(bytes.size(), u'\0');
    char16_t* to = out.data();
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = from + bytes.size();
    while (from != end) {
        const unsigned char b = *from++;
        char16_t c = kSingle[b];
        if (c == kLead) {
            c = from == end ? kNoChar : Pair(b, *from);
            // The trail byte is only peeked at above and is consumed here if the pair is valid;
            // otherwise the next round decodes it on its own.
            if (c != kNoChar) ++from;
        }
        *to++ = c == kNoChar ? kReplacement : c;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

bool EncodeShiftJis(std::u16string_view text, std::string& out)
{
    // At most two bytes a character: filled in place, then cut to length.
    out.resize(text.size() * 2);
    char* to = out.data();
    for (const char16_t c : text) {
        const std::uint16_t code = kEncodeBlocks[kEncodeBlockOf[c >> 8]][c & 0xFF];
        if (code == kNoCode) return false;
        // Code 0x82A0 writes 0x82 and then 0xA0; code 0x41 writes one byte.
        if (code > 0xFF) *to++ = static_cast<char>(code >> 8);
        *to++ = static_cast<char>(code & 0xFF);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
}
