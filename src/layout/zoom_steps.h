#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The zoom of every window, shared by both front ends: its steps, the one rule that turns twips
// into pixels at a zoom, the largest step that fits, and what the command line (and the page's
// address) accepts.

// 15 twips make one pixel at 100 %, times the zoom in percent; a part pixel is dropped.
int TwipsAtZoom(int twips, int percent);

// The steps in percent, smallest first: the 表示倍率 entries and what --zoom accepts.
const std::vector<int>& ZoomSteps();
bool IsZoomStep(int percent);

// The step after (direction > 0) or before (direction < 0) percent; percent itself at either end.
int NextZoomStep(int percent, int direction);

// The largest step at which a window of the twips size fits into available pixels; 100 when none
// does.
int LargestZoomFitting(int twipsWidth, int twipsHeight, int availableWidth, int availableHeight);

// A zoom as typed after --zoom (or ?zoom=): a whole number in decimal, a sign allowed, ASCII
// blanks around it ignored, that is one of the steps; nothing otherwise.
std::optional<int> ParseZoomPercent(std::u16string_view typed);
// "100, 125, 150, 200, 250, 300".
std::u16string ZoomStepList();
// What the program says of a zoom it refused, the text as typed in it.
std::u16string ZoomRefusalText(std::u16string_view typed);
