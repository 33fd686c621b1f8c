#include "ui/main/worksheet.h"

#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "ui/main/figure_command.h"
#include "ui/main/history.h"

#include <QUndoStack>

Worksheet CurrentWorksheet(const QUndoStack& stack, const QString& title)
{
    ProgramSnapshot read = TakeSnapshot();
    if (const FigureCommand* c = LastRead(stack)) read = c->After();
    else if (stack.index() > 0)
        if (const auto* first = dynamic_cast<const FigureCommand*>(stack.command(0)))
            read = first->Before();
    return MakeWorksheet(U(title), UList(RowsSinceLastRead(stack)), read.figure, CurrentFigure());
}
