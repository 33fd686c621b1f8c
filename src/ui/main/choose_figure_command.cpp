/*
 * Names the entry, then loads the figure; a failed load returns before anything is shown.
 */
#include "ui/main/choose_figure_command.h"

#include "model/figure_index.h"
#include "ui/main/main_commands.h"

bool ChooseFigureCommand::Run(int row, const QString& title)
{
    setText(QStringLiteral("読み込み ") + title);
    if (!LoadSelectedFigure(row)) return false;
    ShowNewFigure(title);
    return true;
}
