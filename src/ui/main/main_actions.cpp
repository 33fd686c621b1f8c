#include "ui/main/main_actions.h"

#include "geometry/exercise.h"
#include "scene/lesson_options.h"
#include "ui/main/pace_setting.h"
#include "ui/main/zoom.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QStringList>

namespace {

// What runs each row of the table.
// clang-format off
const struct {
    const char* action;
    std::function<void()> MainHandlers::*run;
} kRuns[] = {
    {"actUndo", &MainHandlers::undo}, {"actRedo", &MainHandlers::redo},
    {"actHistory", &MainHandlers::showHistory}, {"actPrint", &MainHandlers::print},
    {"actPaceFast", &MainHandlers::paceFast}, {"actPaceNormal", &MainHandlers::paceNormal},
    {"actPaceSlow", &MainHandlers::paceSlow}, {"actJoinPoints", &MainHandlers::joinPoints},
    {"actPrimeNames", &MainHandlers::primeNames}, {"actShowPeriod", &MainHandlers::showPeriod},
    {"actExerciseTranslation", &MainHandlers::exerciseTranslation},
    {"actExerciseRotation", &MainHandlers::exerciseRotation},
    {"actExerciseReflection", &MainHandlers::exerciseReflection},
    {"actExerciseMixed", &MainHandlers::exerciseMixed}, {"actShowAnswer", &MainHandlers::showAnswer},
    {"actStopExercise", &MainHandlers::stopExercise}, {"actCopy", &MainHandlers::copy},
    {"actExport", &MainHandlers::exportPicture}, {"actZoomIn", &MainHandlers::zoomIn},
    {"actZoomOut", &MainHandlers::zoomOut}, {"actZoomReset", &MainHandlers::resetZoom},
    {"actFullScreen", &MainHandlers::fullScreen}, {"actLeaveFullScreen", &MainHandlers::leaveFullScreen},
    {"actHelp", &MainHandlers::help}, {"actLoad", &MainHandlers::load}, {"actSave", &MainHandlers::save},
    {"actQuit", &MainHandlers::quit}, {"actMenu", &MainHandlers::openMenu},
    {"actMoveByVector", &MainHandlers::moveByVector}, {"actTurnAboutCentre", &MainHandlers::turnAboutCentre},
    {"actReflectInLine", &MainHandlers::reflectInLine}, {"actReflectInPoint", &MainHandlers::reflectInPoint},
    {"actScaleFromCentre", &MainHandlers::scaleFromCentre},
};
// clang-format on

std::function<void()> RunOf(const MainHandlers& handlers, const char* action)
{
    for (const auto& r : kRuns)
        if (QLatin1String(r.action) == QLatin1String(action)) return handlers.*r.run;
    return {};
}

QKeySequence KeyOf(const ActionKey& key)
{
    if (key.portable)
        return QKeySequence(QString::fromLatin1(key.portable), QKeySequence::PortableText);
    switch (key.standard) {
    case StandardKey::Undo: return QKeySequence::Undo;
    case StandardKey::Redo: return QKeySequence::Redo;
    case StandardKey::Print: return QKeySequence::Print;
    case StandardKey::Copy: return QKeySequence::Copy;
    case StandardKey::ZoomIn: return QKeySequence::ZoomIn;
    case StandardKey::ZoomOut: return QKeySequence::ZoomOut;
    case StandardKey::FullScreen: return QKeySequence::FullScreen;
    case StandardKey::HelpContents: return QKeySequence::HelpContents;
    case StandardKey::Open: return QKeySequence::Open;
    case StandardKey::Save: return QKeySequence::Save;
    case StandardKey::Quit: return QKeySequence::Quit;
    }
    return {};
}

} // namespace

bool MainActionsBlocked()
{
    return DrawingInProgress::Active() || ModalDialogOpen() ||
           QApplication::activeModalWidget() != nullptr;
}

MainActions::MainActions(QWidget& window, const MainHandlers& handlers)
    : window_(window),
      zoomTo_(handlers.zoomTo)
{
    // The pace group belongs to the window: the choices stay exclusive before any menu exists.
    auto* paces = new QActionGroup(&window);
    for (const MainActionRow& row : MainActionTable()) {
        auto* a = new QAction(QString::fromUtf8(row.text), &window);
        a->setObjectName(QString::fromLatin1(row.name));
        // Standard keys can map to nothing, or to a key another row also names.
        QList<QKeySequence> keys;
        for (const ActionKey& key : row.keys) {
            const QKeySequence k = KeyOf(key);
            if (!k.isEmpty() && !keys.contains(k)) keys.append(k);
        }
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(QString::fromUtf8(row.tip));
        a->setStatusTip(QString::fromUtf8(row.tip));
        QObject::connect(a, &QAction::triggered, &window, [run = RunOf(handlers, row.name)] {
            if (!MainActionsBlocked()) run();
        });
        window.addAction(a);
        if (row.place == ActionPlace::CheckMenu) a->setCheckable(true);
        else if (row.place == ActionPlace::PaceMenu) {
            a->setCheckable(true);
            paces->addAction(a);
        }
        actions_.push_back(a);
    }
    // Esc belongs to the dialogs and the running drawing except in full screen.
    Find("actLeaveFullScreen")->setEnabled(false);
    ShowCurrentPace();
    ShowLessonOptions();
    ShowExerciseState();

    for (const char* name : {"pctCood", "pctShiki"}) {
        auto* area = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!area) continue;
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(area, &QWidget::customContextMenuRequested, &window,
                         [this, area](QPoint at) { ShowContextMenu(area, at); });
    }
    SetToolTips();
}

void MainActions::EnsureMenus()
{
    if (menu_) return;
    menu_ = new QMenu(&window_);
    zoomMenu_ = new QMenu(QString::fromUtf8(kZoomMenuTitle), &window_);
    paceMenu_ = new QMenu(QString::fromUtf8(kPaceMenuTitle), &window_);
    moveMenu_ = new QMenu(QString::fromUtf8(kMoveMenuTitle), &window_);
    exerciseMenu_ = new QMenu(QString::fromUtf8(kExerciseMenuTitle), &window_);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    zoomMenu_->setObjectName(QStringLiteral("ZoomMenu"));
    paceMenu_->setObjectName(QStringLiteral("PaceMenu"));
    paceMenu_->setToolTipsVisible(true);
    moveMenu_->setObjectName(QStringLiteral("MoveMenu"));
    moveMenu_->setToolTipsVisible(true);
    exerciseMenu_->setObjectName(QStringLiteral("ExerciseMenu"));
    exerciseMenu_->setToolTipsVisible(true);
    const std::vector<MainActionRow>& rows = MainActionTable();
    for (std::size_t i = 0; i < rows.size() && i < actions_.size(); ++i) {
        const MainActionRow& row = rows[i];
        QAction* a = actions_[i];
        if (row.place == ActionPlace::Menu || row.place == ActionPlace::CheckMenu)
            menu_->addAction(a);
        else if (row.place == ActionPlace::ZoomMenu) zoomMenu_->addAction(a);
        else if (row.place == ActionPlace::MoveMenu) moveMenu_->addAction(a);
        else if (row.place == ActionPlace::ExerciseMenu) {
            // The answer and the end stand apart from the kinds of exercise.
            if (QLatin1String(row.name) == QLatin1String("actShowAnswer"))
                exerciseMenu_->addSeparator();
            exerciseMenu_->addAction(a);
        } else if (row.place == ActionPlace::PaceMenu) paceMenu_->addAction(a);
        // The pace entries follow the history entries, before the picture's.
        if (QLatin1String(row.name) == QLatin1String("actPaceSlow")) menu_->addMenu(paceMenu_);
        // The exercises follow the lesson aids.
        if (QLatin1String(row.name) == QLatin1String("actShowPeriod"))
            menu_->addMenu(exerciseMenu_);
    }

    zoomMenu_->addSeparator();
    auto* steps = new QActionGroup(zoomMenu_);
    for (int percent : ZoomSteps()) {
        auto* a = zoomMenu_->addAction(QStringLiteral("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("actZoom%1").arg(percent));
        a->setData(percent);
        a->setCheckable(true);
        steps->addAction(a);
        QObject::connect(a, &QAction::triggered, &window_, [zoomTo = zoomTo_, percent] {
            if (!MainActionsBlocked()) zoomTo(percent);
        });
    }
    QObject::connect(zoomMenu_, &QMenu::aboutToShow, zoomMenu_, [steps, &window = window_] {
        const int largest = LargestZoomOnScreen(window);
        for (QAction* a : steps->actions()) {
            a->setChecked(a->objectName() == QStringLiteral("actZoom%1").arg(CurrentZoom()));
            // The steps that do not fit the screen are shown but cannot be chosen.
            a->setEnabled(a->data().toInt() <= largest);
        }
    });
    // The zoom steps stand second to last, before full screen.
    menu_->insertMenu(Find("actFullScreen"), zoomMenu_);
    // The moves of the lessons come first, apart from the rest.
    menu_->insertSeparator(menu_->actions().value(0));
    menu_->insertMenu(menu_->actions().value(0), moveMenu_);
    QObject::connect(paceMenu_, &QMenu::aboutToShow, paceMenu_, [this] { ShowCurrentPace(); });
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { ShowLessonOptions(); });
    QObject::connect(exerciseMenu_, &QMenu::aboutToShow, exerciseMenu_,
                     [this] { ShowExerciseState(); });
}

QMenu* MainActions::ContextMenu()
{
    EnsureMenus();
    return menu_;
}

QMenu* MainActions::ZoomMenu()
{
    EnsureMenus();
    return zoomMenu_;
}

QMenu* MainActions::PaceMenu()
{
    EnsureMenus();
    return paceMenu_;
}

QMenu* MainActions::MoveMenu()
{
    EnsureMenus();
    return moveMenu_;
}

QMenu* MainActions::ExerciseMenu()
{
    EnsureMenus();
    return exerciseMenu_;
}

void MainActions::ShowCurrentPace()
{
    const struct {
        const char* action;
        Pace pace;
    } paces[] = {
        {"actPaceFast", Pace::Fast}, {"actPaceNormal", Pace::Normal}, {"actPaceSlow", Pace::Slow}};
    for (const auto& p : paces)
        if (QAction* a = Find(p.action)) a->setChecked(p.pace == CurrentPace());
}

void MainActions::ShowLessonOptions()
{
    const struct {
        const char* action;
        bool on;
    } aids[] = {{"actJoinPoints", lessonAids.joinPoints},
                {"actPrimeNames", lessonAids.primeNames},
                {"actShowPeriod", lessonAids.showPeriod}};
    for (const auto& aid : aids)
        if (QAction* a = Find(aid.action)) a->setChecked(aid.on);
}

void MainActions::ShowExerciseState()
{
    for (const char* name : {"actShowAnswer", "actStopExercise"})
        if (QAction* a = Find(name)) a->setEnabled(CurrentExercise().running);
}

QAction* MainActions::Find(const char* name) const
{
    for (QAction* a : actions_)
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

void MainActions::ShowContextMenu(QWidget* over, QPoint at)
{
    if (MainActionsBlocked()) return;
    ContextMenu()->popup(over->mapToGlobal(at));
}

void MainActions::SetToolTips()
{
    for (const ControlTip& t : MainControlTips()) {
        auto* w = window_.findChild<QWidget*>(QString::fromLatin1(t.control));
        if (!w) continue;
        QStringList keys;
        for (const QString& name : QString::fromLatin1(t.actions ? t.actions : "")
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const QAction* a = Find(name.toLatin1().constData()))
                keys << a->shortcut().toString(QKeySequence::NativeText);
        QString tip = QString::fromUtf8(t.tip);
        if (!keys.isEmpty())
            tip += QStringLiteral("（") + keys.join(QStringLiteral("、")) + QStringLiteral("）");
        w->setToolTip(tip);
    }
}
