#include "geometry/random_choice.h"

#include <random>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

} // namespace

void SeedChoices(std::optional<std::uint32_t> seed)
{
    Engine().seed(seed ? *seed : std::random_device{}());
}

int ChooseBetween(int lo, int hi)
{
    if (hi <= lo) return lo;
    // The engine's numbers are fixed by the standard; the distributions' are not.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    return static_cast<int>(lo + static_cast<std::int64_t>(Engine()() % span));
}
