#pragma once

#include "ui/main/figure_command.h"

// A figure chosen in the list: "読み込み 家".
class ChooseFigureCommand : public FigureCommand {
public:
    // Reads the list's entry row and shows it; false (nothing changed) when it could not be read.
    bool Run(int row, const QString& title);
    bool ReadsFigure() const override { return true; }
};
