#pragma once

#include "ui/main/program_snapshot.h"

#include <QUndoCommand>

#include <memory>

class QUndoStack;

// A command of the main window as an undo entry: the state before it, taken when the entry is
// made (before any dialog of the command opens), and the state after, taken by Record. Undo puts
// back the state before, redo the recorded state after; neither runs the command again.
class FigureCommand : public QUndoCommand {
public:
    FigureCommand();

    void undo() override;
    void redo() override;

    const ProgramSnapshot& Before() const { return before_; }
    const ProgramSnapshot& After() const { return after_; }
    // True for the entries that read a figure (from the list or a file).
    virtual bool ReadsFigure() const { return false; }

private:
    friend void Record(QUndoStack& stack, std::unique_ptr<FigureCommand> command);

    ProgramSnapshot before_;
    ProgramSnapshot after_;
    bool done_ = false;
};

// Takes the state after the command and pushes it; a command that changed nothing is dropped.
void Record(QUndoStack& stack, std::unique_ptr<FigureCommand> command);
