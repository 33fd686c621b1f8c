#include "ui/main/figure_command.h"

#include <QUndoStack>

FigureCommand::FigureCommand() : before_(TakeSnapshot()) {}

void FigureCommand::undo() { RestoreSnapshot(before_); }

void FigureCommand::redo()
{
    // Pushing calls redo once: the command has just run, and its result is on the screen.
    if (!done_) {
        done_ = true;
        return;
    }
    RestoreSnapshot(after_);
}

void Record(QUndoStack& stack, std::unique_ptr<FigureCommand> command)
{
    command->after_ = TakeSnapshot();
    if (command->after_.SameAs(command->before_)) return;
    stack.push(command.release());
}
