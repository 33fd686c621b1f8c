#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The composite sequence: one letter per step, gNrepeat passes. T, R, S and I run the buttons'
// stored steps; V, C, L, P and D the stored moves of the 点や直線を決めて移動 menu (the vector, the
// turn about a centre, the line, the point and the dilation); either case.
extern std::u16string gCmd;
extern int16_t gNrepeat;

void StartCompositeParameters();

// Runs gNrepeat passes over gCmd; drawPass is called once a pass, after its steps, only when its
// last step succeeded. Characters other than the command letters are skipped. stopAfterPass,
// when given, is asked after every pass and ends the run early by answering true. Returns the
// number of passes run. The menu's moves run as their dialogs would in the display mode dim.
int RunComposite(const std::function<void()>& drawPass,
                 const std::function<bool()>& stopAfterPass = {}, int dim = 3);

// The summary printed after a run: one line per kind whose upper-case letter occurs in cmd, in
// the order T, R, S, I.
std::vector<std::u16string> CompositeSummaryLines(const std::u16string& cmd);
// The lines that follow it, the report lines of the menu's moves, one per upper-case letter
// in cmd, in the order V, C, L, P, D, as written in the display mode dim.
std::vector<std::u16string> CompositeLessonLines(const std::u16string& cmd, int dim);
