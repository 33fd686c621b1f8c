#pragma once

#include "ui/main/figure_command.h"

// 編集: made before the editor opens, since the editor changes the figure as it goes; recorded
// whatever the editor's result, so that a キャンセル that went back to the saved copy is undone too.
class EditCommand : public FigureCommand {
public:
    EditCommand() { setText(QStringLiteral("編集")); }
};
