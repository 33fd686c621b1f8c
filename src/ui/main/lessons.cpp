/*
 * Runs the lesson moves, the exercises and the drawing of a figure as entries of the window's undo
 * history. Attach must come before any handler runs, because the handlers work through history_
 * and actions_, which are null until then. Exercises and drawings make their FigureCommand before
 * the change and drop it when nothing came of it. A push comes back through two signals:
 * indexChanged counts the exercise step in CountPushedEntry, then redoTextChanged shows the
 * success in AnnounceSolved, with solvedByPush_ carrying the result from one to the other.
 */
#include "ui/main/lessons.h"

#include "desktop_platform/qt_text.h"
#include "display/display_areas.h"
#include "display/point_pick.h"
#include "geometry/exercise.h"
#include "geometry/lesson_moves.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/figure_drawing.h"
#include "program/main_routines.h"
#include "scene/lesson_options.h"
#include "ui/dialogs/move_dialog.h"
#include "ui/main/figure_command.h"
#include "ui/main/lesson_settings.h"
#include "ui/main/main_actions.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUndoStack>

#include <iterator>

namespace {

bool Busy() { return DrawingInProgress::Active(); }

} // namespace

// While a figure is drawn: a left click on the area goes to click, Enter and Esc to key (true for
// Enter); every other input of the program's windows is refused, as while a dialog is open, but a
// message box's own input passes.
class FigureDrawingInput : public QObject {
public:
    FigureDrawingInput(QWidget& area, std::function<void(QPoint)> click,
                       std::function<void(bool)> key)
        : area_(area),
          click_(std::move(click)),
          key_(std::move(key))
    {
        // Installed on the application, the filter sees an event before the widget it is meant
        // for, whichever window that widget is in.
        qApp->installEventFilter(this);
    }
    ~FigureDrawingInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Returning false lets an event go on. Qt hands input to the window's QWindow object
        // before the widget, so input to objects that are not widgets has to pass, or the widget
        // would not get it.
        if (!watched->isWidgetType() || !IsUserInput(e->type())) return false;
        QWidget* top = static_cast<QWidget*>(watched)->window();
        if (top->isModal() || top->windowType() == Qt::Popup) return false;
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) key_(true);
            else if (k == Qt::Key_Escape) key_(false);
        } else if (watched == &area_ && e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The position is in area_'s own coordinates, since watched is area_ here. Other
            // buttons and keys call nothing but are still swallowed below.
            if (m->button() == Qt::LeftButton) click_(m->position().toPoint());
        }
        // Accepted, a shortcut override keeps the window's shortcuts (Esc too) from firing.
        e->accept();
        return true;
    }

private:
    QWidget& area_;
    std::function<void(QPoint)> click_;
    std::function<void(bool)> key_;
};

Lessons::Lessons(QWidget& window, QWidget& area) : window_(window), area_(area) {}

// Defined here, where the classes held by the unique_ptr members are complete, as their deletion
// requires.
Lessons::~Lessons() = default;

void Lessons::AddHandlers(MainHandlers& h)
{
    h.joinPoints = [this] { ToggleLessonOption(&LessonOptions::joinPoints); };
    h.primeNames = [this] { ToggleLessonOption(&LessonOptions::primeNames); };
    h.showPeriod = [this] { ToggleLessonOption(&LessonOptions::showPeriod); };
    h.oneMove = [this] { ToggleLessonOption(&LessonOptions::oneMove); };
    h.moreTurns = [this] { ToggleLessonOption(&LessonOptions::moreTurns); };
    h.showMotion = [this] { ToggleLessonOption(&LessonOptions::showMotion); };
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
    h.drawFigure = [this] { DrawFigure(); };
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
    // The enum value is the index into dialogs_, so each LessonMove must lie below
    // kLessonMoveCount.
    const auto i = static_cast<std::size_t>(move);
    if (!dialogs_[i]) dialogs_[i] = std::make_unique<MoveDialog>(move, &window_);
    MoveDialog& dialog = *dialogs_[i];
    ShowModalWithPicking(
        dialog, area_,
        [&dialog](QPoint pos) {
            float x = 0, y = 0;
            // A position for which PickPlanePoint returns false is ignored, and the dialog is not
            // told of it.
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
    // Both lambdas copy run, so they stay usable after this method has returned and its locals are
    // gone.
    RecordStep(
        *history_, [run] { return RepeatLessonMove(run); },
        [run] { return LessonMoveReport(run); });
}

void Lessons::ToggleLessonOption(bool LessonOptions::*flag)
{
    // A copy is flipped and handed over whole. SetLessonOptions puts it into lessonAids, from
    // which ShowLessonOptions then sets the checks, so the order of the two calls matters.
    LessonOptions options = lessonAids;
    options.*flag = !(options.*flag);
    SetLessonOptions(options);
    actions_->ShowLessonOptions();
}

void Lessons::StartPractice(ExerciseKind kind)
{
    if (Busy()) return;
    // Made before StartExercise changes the state, and discarded unrecorded when that returns
    // false.
    auto entry =
        std::make_unique<FigureCommand>(Q(ExerciseEntryText(kind)), FigureCommand::Kind::Exercise);
    if (StartExercise(kind)) Record(*history_, std::move(entry));
}

void Lessons::ShowAnswer()
{
    if (Busy() || !CurrentExercise().running) return;
    // The entry has to exist before the answer is shown, but its text is what ShowExerciseAnswer
    // returns, so it starts without one and is named on the next line.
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

void Lessons::DrawFigure()
{
    // A non-null drawingInput_ marks a figure still being drawn; a second start would replace the
    // filter and the entry in use.
    if (Busy() || drawingInput_) return;
    auto entry =
        std::make_unique<FigureCommand>(Q(kDrawFigureEntry), FigureCommand::Kind::ReadsFigure);
    if (!BeginFigureDrawing()) return;
    drawingEntry_ = std::move(entry);
    // The input ends with the drawing; it is let go after the event that ended it.
    const auto finish = [this](bool made) {
        // finish is called from inside this filter's own eventFilter, and the running lambda is
        // stored in the filter. So the filter is taken off at once, to let input through again,
        // but deleted only later from the event loop. The destructor's second removal then does
        // nothing.
        qApp->removeEventFilter(drawingInput_.get());
        drawingInput_.release()->deleteLater();
        // Moved out first, so that drawingEntry_ is already empty when Record sets off the
        // history's signals. An abandoned drawing loses its entry at the end of this lambda.
        std::unique_ptr<FigureCommand> done = std::move(drawingEntry_);
        if (made) Record(*history_, std::move(done));
    };
    drawingInput_ = std::make_unique<FigureDrawingInput>(
        area_,
        [this, finish](QPoint pos) {
            PictureArea* area = CoodArea();
            if (!area) return;
            const QPointF p = area->InnerPixelAt(pos);
            // Any result but Closed leaves the filter in place, and the drawing waits for the next
            // click or key.
            if (ClickFigureDrawing(p.x(), p.y()) == DrawClick::Closed) finish(true);
        },
        [finish](bool enter) {
            if (enter) {
                // EndFigureDrawing runs first, as the argument, and its result decides whether the
                // entry is recorded.
                finish(EndFigureDrawing());
            } else {
                AbandonFigureDrawing();
                finish(false);
            }
        });
}

void Lessons::CountPushedEntry()
{
    // indexChanged comes on undo and redo as well, and those must not count as steps. The
    // exercise's own entries, its start, answer and stop, are left out too.
    FigureCommand* entry = JustPushed(*history_);
    if (!entry || entry->IsExerciseEntry() || !CurrentExercise().running) return;
    solvedByPush_ = CountExerciseStep();
    // The count and the success line belong to the step that made them.
    entry->TakeStateAfter();
}

void Lessons::AnnounceSolved()
{
    if (!solvedByPush_) return;
    // Cleared before the box opens, so that a redoTextChanged arriving while it is open does not
    // announce the same success twice.
    solvedByPush_ = false;
    AnnounceExerciseSuccess();
}
