#pragma once

#include "ui/main/figure_command.h"

// A single step with its count (a button's "OK" or an icon): named by its report line and the
// number of steps run, "平行移動( 2, 0, 0) ×3".
class StepCommand : public FigureCommand {
public:
    // repeat runs the steps and returns how many ran; report builds the report line.
    void Run(int (*repeat)(), QString (*report)());
};
