#pragma once

#include "ui/main/figure_command.h"

// 対称移動: made before the dialog opens, since the dialog reflects the figure itself.
class ReflectionCommand : public FigureCommand {
public:
    // The dialog closed with "OK": draw and report.
    void Run();
};
