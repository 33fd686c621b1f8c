#include "ui/main/figure_command.h"

#include "desktop_platform/qt_text.h"
#include "geometry/composite.h"
#include "geometry/report_line.h"
#include "scene/correspondence.h"
#include "ui/main/exercise_routines.h"
#include "ui/main/main_routines.h"

#include <QUndoStack>

#include <algorithm>

FigureCommand::FigureCommand(const QString& text, Kind kind) : before_(TakeSnapshot()), kind_(kind)
{
    setText(text);
}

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
    if (command->after_ == command->before_) return;
    bool solved = false;
    if (CurrentExercise().running && command->kind_ != FigureCommand::Kind::Exercise) {
        solved = CountExerciseStep();
        // The count and the success line belong to the step that made them.
        command->after_ = TakeSnapshot();
    }
    stack.push(command.release());
    if (solved) AnnounceExerciseSuccess();
}

QString ListReadText(const QString& title) { return QStringLiteral("読み込み ") + title; }

QString FileReadText(const QString& path)
{
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return ListReadText(path.mid(slash + 1));
}

void StepCommand::Run(int (*repeat)(), std::u16string (*report)())
{
    const QString name = Q(report());
    const int done = repeat();
    setText(name + QStringLiteral(" ×") + QString::number(done));
}

void ReflectionCommand::Run()
{
    setText(Q(ReflectionReport()));
    // The dialog has moved the figure already: the lines start where it was before.
    NoteMotionStart(Before().figure.vertices, Before().figure.count);
    ReportReflection();
}

void CompositeCommand::Run()
{
    const QString cmd = Q(gCmd);
    const int passes = RunCompositeSequence();
    setText(QStringLiteral("連続変形 ") + cmd + QStringLiteral(" ×") + QString::number(passes));
}
