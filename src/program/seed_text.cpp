/*
 * Reads a typed seed strictly and words the refusal.
 */
#include "program/seed_text.h"

namespace {

bool IsAsciiBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

} // namespace

std::optional<std::uint32_t> SeedFromText(std::u16string_view text)
{
    while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
    // Only one sign is taken: "+" alone is then empty, and "++1" or "+ 1" fails at the digit test.
    if (!text.empty() && text.front() == u'+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        // Testing after each digit keeps value small enough that the next multiplication cannot
        // overflow 64 bits, however long the text.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::u16string BadSeedText(const std::u16string& text, const std::u16string& option)
{
    return text + u" は使えません。" + option +
           u" には 0 から 4294967295 までの整数を指定してください。";
}
