/*
 * Gathers the title, the rows since the last read and two reference figures from the undo history
 * for the worksheet.
 */
#include "ui/main/worksheet.h"

#include "desktop_platform/qt_text.h"
#include "program/current_worksheet.h"
#include "ui/main/figure_command.h"
#include "ui/main/history.h"

#include <QUndoStack>

Worksheet CurrentWorksheet(const QUndoStack& stack, const QString& title)
{
    const FigureCommand* read = LastRead(stack);
    // An index of 0 means that no command is in effect, so there is no starting figure to take.
    const auto* first =
        stack.index() > 0 ? dynamic_cast<const FigureCommand*>(stack.command(0)) : nullptr;
    return CurrentWorksheet(U(title), UList(RowsSinceLastRead(stack)),
                            read ? &read->After() : nullptr, first ? &first->Before() : nullptr);
}
