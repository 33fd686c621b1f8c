#pragma once

#include "ui/main/figure_command.h"

// ﾘｾｯﾄ: back to the saved vertices, the picture erased or drawn over.
class ResetCommand : public FigureCommand {
public:
    ResetCommand() { setText(QStringLiteral("ﾘｾｯﾄ")); }
    void Run();
};
