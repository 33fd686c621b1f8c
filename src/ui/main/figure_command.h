#pragma once

#include "program/program_snapshot.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

// The main window's undo entries, all kept here. An entry holds the state before its command,
// taken when the entry is made (before any dialog of the command opens), and the state after,
// taken by Record. Undo puts back the state before, redo the recorded state after; neither runs
// the command again.

// An entry named by the text it is given: "消去", "ﾘｾｯﾄ", "表示", "編集", "読み込み 家".
class FigureCommand : public QUndoCommand {
public:
    // What the entry does to the figure besides changing it.
    // Exercise: an entry of 練習問題 itself (start, answer, stop), not one of the pupil's steps.
    enum class Kind { Other, ReadsFigure, Exercise };

    explicit FigureCommand(const QString& text = QString(), Kind kind = Kind::Other);

    void undo() override;
    void redo() override;

    const ProgramSnapshot& Before() const { return before_; }
    const ProgramSnapshot& After() const { return after_; }
    // True for the entries that read a figure (from the list or a file).
    bool ReadsFigure() const { return kind_ == Kind::ReadsFigure; }
    // True for the entries of 練習問題 itself.
    bool IsExerciseEntry() const { return kind_ == Kind::Exercise; }
    // Takes the state after the command again: what a listener of its push added belongs to it.
    void TakeStateAfter();
    // True once the entry has been undone: a later redo of it is not its push.
    bool WasUndone() const { return undone_; }

private:
    ProgramSnapshot before_;
    ProgramSnapshot after_;
    Kind kind_;
    bool done_ = false;
    bool undone_ = false;
};

// Takes the state after the command and pushes it; a command that changed nothing is dropped.
void Record(QUndoStack& stack, std::unique_ptr<FigureCommand> command);

// For a listener of the stack's indexChanged: the entry the stack has just taken by a push, or
// nullptr when the change was an undo, a redo or a clear.
FigureCommand* JustPushed(QUndoStack& stack);
// For a listener of the same signal that saw the index at from before: the states the change put
// back, in the order its undos and redos restored them (one for a single step, one per entry for
// a jump); none after a push or a clear.
std::vector<const ProgramSnapshot*> RestoredStates(const QUndoStack& stack, int from);

// The names of the entries that read a figure (program/entry_names.h), as the stack takes them.
QString ListReadText(const QString& title);
QString FileReadText(const QString& path);

// The entries named by their run:

// A single step with its count (a button's "OK" or an icon): named by its report line and the
// number of steps run, "平行移動( 2, 0, 0) ×3".
class StepCommand : public FigureCommand {
public:
    // repeat runs the steps and returns how many ran; report builds the report line.
    void Run(const std::function<int()>& repeat, const std::function<std::u16string()>& report);
};

// Runs a step as a StepCommand and records it.
void RecordStep(QUndoStack& stack, const std::function<int()>& repeat,
                const std::function<std::u16string()>& report);

// 対称移動: made before the dialog opens, since the dialog reflects the figure itself; named by
// the report line of the axis the dialog chose.
class ReflectionCommand : public FigureCommand {
public:
    // The dialog closed with "OK": draw and report.
    void Run();
};

// 連続変形: named by its command text and the passes run, "連続変形 TR ×4".
class CompositeCommand : public FigureCommand {
public:
    void Run();
};
