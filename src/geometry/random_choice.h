#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The random choices of the exercises: the same sequence after the same seed (on every
// machine), a different one each run without a seed.
void SeedChoices(std::optional<std::uint32_t> seed);
// A whole number from lo to hi, both included; lo when hi < lo.
int ChooseBetween(int lo, int hi);

// While one lives, ChooseBetween draws from its own sequence of seed, and the program's own
// sequence waits where it was: a printed sheet does not change the next exercise.
class SeparateChoices {
public:
    explicit SeparateChoices(std::uint32_t seed);
    ~SeparateChoices();
    SeparateChoices(const SeparateChoices&) = delete;
    SeparateChoices& operator=(const SeparateChoices&) = delete;

private:
    std::mt19937 engine_;
    std::mt19937* previous_;
};
