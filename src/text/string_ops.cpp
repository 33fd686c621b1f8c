/*
 * Tests, trims and converts text without keeping any state. The two UTF converters do not report
 * bad input: they put U+FFFD in its place and carry on. TrimBlanks returns a view into its
 * argument, so the underlying text has to outlive the result.
 */
#include "text/string_ops.h"

#include <cstdint>

std::u16string AsciiText(std::string_view ascii)
{
    std::u16string out;
    out.reserve(ascii.size());
    // Going through unsigned char makes byte 0xE9 the unit 0x00E9, not 0xFFE9 where char is
    // signed.
    for (const char c : ascii) out += static_cast<char16_t>(static_cast<unsigned char>(c));
    return out;
}

std::u16string DecimalText(long long v) { return AsciiText(std::to_string(v)); }

bool StartsWith(std::u16string_view s, std::u16string_view prefix)
{
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::u16string_view s, std::u16string_view suffix)
{
    // The size test comes first because a longer suffix would wrap the subtraction and make substr
    // throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool Contains(std::u16string_view s, char16_t c) { return s.find(c) != std::u16string_view::npos; }

std::u16string_view TrimBlanks(std::u16string_view s)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    // For a text of blanks only, begin runs up to end, the second loop does nothing and the view
    // is empty.
    std::size_t begin = 0, end = s.size();
    while (begin < end && blank(s[begin])) ++begin;
    while (end > begin && blank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

std::string ToUtf8(std::u16string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            // Each half gives ten bits: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string FromUtf8(std::string_view s)
{
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte calls for; -1 for a byte that cannot
        // lead, such as 0x80 to 0xBF.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        std::uint32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        // The last byte of the sequence must lie inside s, so the loop below cannot read past the
        // end.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 2) ok = false;
            else c = (c << 6) | (t & 0x3F);
        }
        static const std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 gives 0, below the two-byte minimum 0x80), values past
        // U+10FFFF and encoded surrogates. Testing ok first keeps an extra of -1 from indexing
        // kMin.
        if (ok && (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out += u'\uFFFD';
            // Only one byte is skipped, so what follows a broken lead is still read: E3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    return out;
}
