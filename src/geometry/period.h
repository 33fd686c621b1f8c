#pragma once

#include "model/figure.h"

#include <array>
#include <string>

// Watches a run for the first drawn position that coincides with the one the run started from.
class ReturnWatch {
public:
    // Starts from the current figure.
    ReturnWatch();
    // The figure has been drawn after step (or pass) number `step` of the run.
    void Drawn(int step);
    // The step of the first return; 0 while the figure has not come back.
    int FirstReturn() const { return first_; }

private:
    std::array<Zahyo, MAXCHOUTEN> start_;
    int count_;
    int first_ = 0;
};

// "12 回でもとの位置に戻りました".
std::u16string ReturnLine(int steps);
