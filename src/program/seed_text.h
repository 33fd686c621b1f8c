#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number that makes the exercises' choices repeatable (--seed N, ?seed=N in the page's
// address): ASCII blanks around it, an optional "+", decimal digits, from 0 to 4294967295.
// Nothing for any other text (the caller says BadSeedText).
std::optional<std::uint32_t> SeedFromText(std::u16string_view text);
// "abc は使えません。--seed には 0 から 4294967295 までの整数を指定してください。", the option
// named as where the text was given ("--seed").
std::u16string BadSeedText(const std::u16string& text, const std::u16string& option);
