#pragma once

#include "program/action_rules.h"

// The view's choices (方眼, 広く表示), remembered in the preferences between runs.
// Reads them into the display state; what is not stored stays off.
void LoadViewOptions();
// Sets the view's choice and stores it.
void SetViewOption(const ViewAction& view, bool on);
