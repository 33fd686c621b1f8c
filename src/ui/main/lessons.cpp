#include "ui/main/lessons.h"

#include "desktop_platform/qt_text.h"
#include "display/point_pick.h"
#include "geometry/exercise.h"
#include "geometry/lesson_moves.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/main_routines.h"
#include "scene/lesson_options.h"
#include "ui/dialogs/move_dialog.h"
#include "ui/main/figure_command.h"
#include "ui/main/lesson_settings.h"
#include "ui/main/main_actions.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QUndoStack>

#include <iterator>

namespace {

bool Busy() { return DrawingInProgress::Active(); }

} // namespace

Lessons::Lessons(QWidget& window, QWidget& area) : window_(window), area_(area) {}

Lessons::~Lessons() = default;

void Lessons::AddHandlers(MainHandlers& h)
{
    h.joinPoints = [this] { ToggleLessonOption(&LessonOptions::joinPoints); };
    h.primeNames = [this] { ToggleLessonOption(&LessonOptions::primeNames); };
    h.showPeriod = [this] { ToggleLessonOption(&LessonOptions::showPeriod); };
    h.oneMove = [this] { ToggleLessonOption(&LessonOptions::oneMove); };
    h.moreTurns = [this] { ToggleLessonOption(&LessonOptions::moreTurns); };
    h.previewMove = [this] { ToggleLessonOption(&LessonOptions::previewMove); };
    h.moveByVector = [this] { ShowMoveDialog(LessonMove::Vector); };
    h.turnAboutCentre = [this] { ShowMoveDialog(LessonMove::CentreRotation); };
    h.reflectInLine = [this] { ShowMoveDialog(LessonMove::LineReflection); };
    h.reflectInPoint = [this] { ShowMoveDialog(LessonMove::PointReflection); };
    h.scaleFromCentre = [this] { ShowMoveDialog(LessonMove::Dilation); };
    h.exerciseTranslation = [this] { StartPractice(ExerciseKind::Translation); };
    h.exerciseRotation = [this] { StartPractice(ExerciseKind::Rotation); };
    h.exerciseReflection = [this] { StartPractice(ExerciseKind::Reflection); };
    h.exerciseMixed = [this] { StartPractice(ExerciseKind::Mixed); };
    h.showAnswer = [this] { ShowAnswer(); };
    h.stopExercise = [this] { StopPractice(); };
}

void Lessons::Attach(QUndoStack& history, MainActions& actions)
{
    history_ = &history;
    actions_ = &actions;
    // Every start and end of an exercise is a step of the history, undone or not.
    QObject::connect(history_, &QUndoStack::indexChanged, &window_,
                     [this] { actions_->ShowExerciseState(); });
    QObject::connect(history_, &QUndoStack::indexChanged, history_, [this] { CountPushedEntry(); });
    // The last signal of a push, after the window's own: the history window shows the entry,
    // and the undo entry its name, before the box opens.
    QObject::connect(history_, &QUndoStack::redoTextChanged, history_,
                     [this] { AnnounceSolved(); });
}

void Lessons::Start()
{
    actions_->ShowExerciseState();
    LoadLessonOptions();
    actions_->ShowLessonOptions();
}

void Lessons::ShowMoveDialog(LessonMove move)
{
    if (Busy()) return;
    const auto i = static_cast<std::size_t>(move);
    if (!dialogs_[i]) dialogs_[i] = std::make_unique<MoveDialog>(move, &window_);
    MoveDialog& dialog = *dialogs_[i];
    ShowModalWithPicking(
        dialog, area_,
        [&dialog](QPoint pos) {
            float x = 0, y = 0;
            if (PickPlanePoint(pos, x, y)) dialog.PickPoint(x, y);
        },
        [&dialog](QPoint pos) {
            float x = 0, y = 0;
            if (PickPlanePoint(pos, x, y)) dialog.DragPoint(x, y);
        });
    if (dialog.Tag != DialogResult::OK) return;
    // The move the boxes made becomes the stored one, and runs as it is.
    const LessonMoveRun run = dialog.Result();
    StoreLessonMove(run);
    RecordStep(
        *history_, [run] { return RepeatLessonMove(run); },
        [run] { return LessonMoveReport(run); });
}

void Lessons::ToggleLessonOption(bool LessonOptions::*flag)
{
    LessonOptions options = lessonAids;
    options.*flag = !(options.*flag);
    SetLessonOptions(options);
    actions_->ShowLessonOptions();
}

void Lessons::StartPractice(ExerciseKind kind)
{
    if (Busy()) return;
    auto entry =
        std::make_unique<FigureCommand>(Q(ExerciseEntryText(kind)), FigureCommand::Kind::Exercise);
    if (StartExercise(kind)) Record(*history_, std::move(entry));
}

void Lessons::ShowAnswer()
{
    if (Busy() || !CurrentExercise().running) return;
    auto entry = std::make_unique<FigureCommand>(QString(), FigureCommand::Kind::Exercise);
    entry->setText(Q(ShowExerciseAnswer()));
    Record(*history_, std::move(entry));
}

void Lessons::StopPractice()
{
    if (Busy()) return;
    auto entry =
        std::make_unique<FigureCommand>(Q(StopExerciseEntryText()), FigureCommand::Kind::Exercise);
    if (StopExercise()) Record(*history_, std::move(entry));
}

void Lessons::CountPushedEntry()
{
    FigureCommand* entry = JustPushed(*history_);
    if (!entry || entry->IsExerciseEntry() || !CurrentExercise().running) return;
    solvedByPush_ = CountExerciseStep();
    // The count and the success line belong to the step that made them.
    entry->TakeStateAfter();
}

void Lessons::AnnounceSolved()
{
    if (!solvedByPush_) return;
    solvedByPush_ = false;
    AnnounceExerciseSuccess();
}
