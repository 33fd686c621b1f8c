#pragma once

#include "ui/main/figure_command.h"

// 消去: the picture erased once the question is answered Yes.
class EraseCommand : public FigureCommand {
public:
    EraseCommand() { setText(QStringLiteral("消去")); }
    void Run();
};
