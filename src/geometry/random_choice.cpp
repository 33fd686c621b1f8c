#include "geometry/random_choice.h"

#include <random>

namespace {

std::mt19937& ProgramEngine()
{
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

// The engine ChooseBetween draws from: a SeparateChoices' while one lives.
std::mt19937*& Drawing()
{
    static std::mt19937* engine = nullptr;
    return engine;
}

std::mt19937& Engine() { return Drawing() ? *Drawing() : ProgramEngine(); }

} // namespace

void SeedChoices(std::optional<std::uint32_t> seed)
{
    ProgramEngine().seed(seed ? *seed : std::random_device{}());
}

int ChooseBetween(int lo, int hi)
{
    if (hi <= lo) return lo;
    // The engine's numbers are fixed by the standard; the distributions' are not.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
    return static_cast<int>(lo + static_cast<std::int64_t>(Engine()() % span));
}

SeparateChoices::SeparateChoices(std::uint32_t seed) : engine_(seed), previous_(Drawing())
{
    Drawing() = &engine_;
}

SeparateChoices::~SeparateChoices() { Drawing() = previous_; }
