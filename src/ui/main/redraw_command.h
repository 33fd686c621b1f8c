#pragma once

#include "ui/main/figure_command.h"

// 表示 and the list's heading: a fresh frame and the figure.
class RedrawCommand : public FigureCommand {
public:
    RedrawCommand() { setText(QStringLiteral("表示")); }
    void Run();
};
