#pragma once

#include "ui/main/figure_command.h"

// LOAD: a figure file read, named by its file name, "読み込み 四角.usd".
class LoadCommand : public FigureCommand {
public:
    // True when the file was read.
    bool Run(const QString& path);
    bool ReadsFigure() const override { return true; }
};
