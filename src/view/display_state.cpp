/*
 * Holds the display settings as plain variables, without notifying anyone of a change, so a new
 * value shows only when something next reads it.
 */
#include "view/display_state.h"

int16_t gDim = 3;
float gProjDivX = 2.5f;
float gProjDivY = 2.5f * 2.5f;
int16_t gClearEach = kFalse;
int16_t gShowNames = kFalse;

namespace {
bool discsSelected = true;
bool gridShown = false;
bool wideView = false;
} // namespace

// The disc choice is not reset here: it keeps what SetDiscsSelected last gave it.
void StartDisplayState()
{
    gShowNames = kFalse;
    gClearEach = kFalse;
    gDim = 3;
    gProjDivX = 2.5f;
    gProjDivY = gProjDivX * 2.5f;
    gridShown = false;
    wideView = false;
}

void SetGridShown(bool shown) { gridShown = shown; }

bool GridShown() { return gridShown; }

void SetWideView(bool wide) { wideView = wide; }

bool WideView() { return wideView; }

void SetDiscsSelected(bool selected) { discsSelected = selected; }

bool DiscsSelected() { return discsSelected; }
