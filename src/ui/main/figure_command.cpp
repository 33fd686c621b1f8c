#include "ui/main/figure_command.h"

#include "desktop_platform/qt_text.h"
#include "geometry/composite.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/main_routines.h"

#include <QUndoStack>

#include <algorithm>

FigureCommand::FigureCommand(const QString& text, Kind kind) : before_(TakeSnapshot()), kind_(kind)
{
    setText(text);
}

void FigureCommand::undo()
{
    undone_ = true;
    RestoreSnapshot(before_);
}

void FigureCommand::redo()
{
    // Pushing calls redo once: the command has just run, and its result is on the screen.
    if (!done_) {
        done_ = true;
        return;
    }
    RestoreSnapshot(after_);
}

void FigureCommand::TakeStateAfter() { after_ = TakeSnapshot(); }

void Record(QUndoStack& stack, std::unique_ptr<FigureCommand> command)
{
    command->TakeStateAfter();
    if (command->After() == command->Before()) return;
    stack.push(command.release());
}

namespace {

// Every entry of the stack is a FigureCommand, pushed by Record.
const FigureCommand* EntryAt(const QUndoStack& stack, int i)
{
    return static_cast<const FigureCommand*>(stack.command(i));
}

// A push leaves its entry on top; an undo leaves entries above the index, and a redo to the top
// redoes an entry that was undone before.
bool TopJustPushed(const QUndoStack& stack)
{
    const int index = stack.index();
    return index > 0 && index == stack.count() && !EntryAt(stack, index - 1)->WasUndone();
}

} // namespace

FigureCommand* JustPushed(QUndoStack& stack)
{
    if (!TopJustPushed(stack)) return nullptr;
    // The stack hands its entries out read-only; the one it has just taken is still ours to
    // complete.
    return const_cast<FigureCommand*>(EntryAt(stack, stack.index() - 1));
}

std::vector<const ProgramSnapshot*> RestoredStates(const QUndoStack& stack, int from)
{
    std::vector<const ProgramSnapshot*> states;
    if (stack.count() == 0 || TopJustPushed(stack)) return states;
    const int to = stack.index();
    for (int i = from; i < to; ++i) states.push_back(&EntryAt(stack, i)->After());
    for (int i = from; i > to; --i) states.push_back(&EntryAt(stack, i - 1)->Before());
    return states;
}

QString ListReadText(const QString& title) { return Q(::ListReadText(U(title))); }

QString FileReadText(const QString& path) { return Q(::FileReadText(U(path))); }

void StepCommand::Run(const std::function<int()>& repeat,
                      const std::function<std::u16string()>& report)
{
    const std::u16string name = report();
    const int done = repeat();
    setText(Q(StepEntryText(name, done)));
}

void RecordStep(QUndoStack& stack, const std::function<int()>& repeat,
                const std::function<std::u16string()>& report)
{
    auto entry = std::make_unique<StepCommand>();
    entry->Run(repeat, report);
    Record(stack, std::move(entry));
}

void ReflectionCommand::Run()
{
    // The dialog has moved the figure already: the lines start where it was before.
    setText(Q(ReportReflectionFrom(Before().figure)));
}

void CompositeCommand::Run()
{
    const std::u16string cmd = gCmd;
    const int passes = RunCompositeSequence();
    setText(Q(CompositeEntryText(cmd, passes)));
}
