/*
 * Reads rows out of a QUndoStack and plays them again. The queries look at the rows below index(),
 * the done part of the stack, except HistoryRows, which lists undone rows too. Replay moves the
 * stack itself, so each row is redone by its own command.
 */
#include "ui/main/history.h"

#include "display/display_areas.h"
#include "ui/main/figure_command.h"
#include "ui/main/pace_setting.h"
#include "widgets/event_pump.h"

#include <QUndoStack>

QStringList HistoryRows(const QUndoStack& stack)
{
    QStringList rows;
    for (int i = 0; i < stack.count(); ++i) rows << stack.text(i);
    return rows;
}

const FigureCommand* LastRead(const QUndoStack& stack)
{
    for (int i = stack.index() - 1; i >= 0; --i) {
        const auto* c = dynamic_cast<const FigureCommand*>(stack.command(i));
        if (c && c->ReadsFigure()) return c;
    }
    return nullptr;
}

QStringList RowsSinceLastRead(const QUndoStack& stack)
{
    int first = 0;
    // With a read at row 2 and index 5, first becomes 3 and rows 3 and 4 are returned. Commands of
    // another class fail the cast and are passed over.
    for (int i = stack.index() - 1; i >= 0; --i) {
        const auto* c = dynamic_cast<const FigureCommand*>(stack.command(i));
        if (c && c->ReadsFigure()) {
            first = i + 1;
            break;
        }
    }
    QStringList rows;
    for (int i = first; i < stack.index(); ++i) rows << stack.text(i);
    return rows;
}

int ReplayHistory(QUndoStack& stack)
{
    if (DrawingInProgress::Active()) return 0;
    // Taken before setIndex(0) moves the index: at index 3 of 5 rows, 3 are redone; at index 0,
    // all 5.
    const int end = stack.index() > 0 ? stack.index() : stack.count();
    int done = 0;
    {
        RunInProgress run;
        stack.setIndex(0);
        FlushDisplayAreas();
        ProcessMessagesIgnoringInput();
        PauseAfterDrawnStep();
        while (done < end && !RunInProgress::StopRequested()) {
            stack.redo();
            ++done;
            FlushDisplayAreas();
            ProcessMessagesIgnoringInput();
            if (done < end) PauseAfterDrawnStep();
        }
    }
    FlushDisplayAreas();
    return done;
}
