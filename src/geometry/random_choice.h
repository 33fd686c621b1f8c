#pragma once

#include <cstdint>
#include <optional>

// The random choices of the exercises: the same sequence after the same seed (on every
// machine), a different one each run without a seed.
void SeedChoices(std::optional<std::uint32_t> seed);
// A whole number from lo to hi, both included; lo when hi < lo.
int ChooseBetween(int lo, int hi);
