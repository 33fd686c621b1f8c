#pragma once

#include "ui/main/figure_command.h"

// 連続変形: named by its command text and the passes run, "連続変形 TR ×4".
class CompositeCommand : public FigureCommand {
public:
    void Run();
};
