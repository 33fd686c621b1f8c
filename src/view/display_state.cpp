#include "view/display_state.h"

int16_t gDim = 3;
float gProjDivX = 2.5f;
float gProjDivY = 2.5f * 2.5f;
int16_t gClearEach = kFalse;
int16_t gShowNames = kFalse;

namespace {
DiscOption& Option()
{
    static DiscOption option;
    return option;
}
} // namespace

void StartDisplayState()
{
    gShowNames = kFalse;
    gClearEach = kFalse;
    gDim = 3;
    gProjDivX = 2.5f;
    gProjDivY = gProjDivX * 2.5f;
}

void SetDiscOption(DiscOption option) { Option() = std::move(option); }

bool DiscsSelected() { return Option() ? Option()() : true; }
