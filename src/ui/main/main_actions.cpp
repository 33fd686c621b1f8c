/*
 * Turns the table of action rows into QActions of the main window, and the menu entries into popup
 * menus that share those actions. The constructor ties each row to its function in MainHandlers
 * through kRuns and adds the action to the window, so the shortcuts work before any menu exists.
 * EnsureMenus builds the menus together on first request. Checks and enabled states are set from
 * the program's state by the Show methods, which run at the start, when menus open and when other
 * classes call them. Chosen actions do nothing while MainActionsBlocked() is true.
 */
#include "ui/main/main_actions.h"

#include "geometry/exercise.h"
#include "menu/action_keys.h"
#include "menu/context_menu.h"
#include "program/action_rules.h"
#include "scene/lesson_options.h"
#include "ui/main/pace_setting.h"
#include "ui/main/zoom.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

namespace {

// What runs each row of the table.
// clang-format off
const struct {
    const char* action;
    // A pointer to member, so the table can be constant while the function itself comes from the
    // MainHandlers given to RunOf.
    std::function<void()> MainHandlers::*run;
} kRuns[] = {
    {"actUndo", &MainHandlers::undo}, {"actRedo", &MainHandlers::redo},
    {"actHistory", &MainHandlers::showHistory}, {"actPrint", &MainHandlers::print},
    {"actExerciseSheet", &MainHandlers::exerciseSheet},
    {"actPaceFast", &MainHandlers::paceFast}, {"actPaceNormal", &MainHandlers::paceNormal},
    {"actPaceSlow", &MainHandlers::paceSlow}, {"actJoinPoints", &MainHandlers::joinPoints},
    {"actPrimeNames", &MainHandlers::primeNames}, {"actShowPeriod", &MainHandlers::showPeriod},
    {"actOneMove", &MainHandlers::oneMove},
    {"actShowMotion", &MainHandlers::showMotion},
    {"actMoreTurns", &MainHandlers::moreTurns}, {"actPreviewMove", &MainHandlers::previewMove},
    {"actExerciseTranslation", &MainHandlers::exerciseTranslation},
    {"actExerciseRotation", &MainHandlers::exerciseRotation},
    {"actExerciseReflection", &MainHandlers::exerciseReflection},
    {"actExerciseMixed", &MainHandlers::exerciseMixed}, {"actShowAnswer", &MainHandlers::showAnswer},
    {"actStopExercise", &MainHandlers::stopExercise}, {"actGrid", &MainHandlers::grid},
    {"actWideView", &MainHandlers::wideView}, {"actCopy", &MainHandlers::copy},
    {"actExport", &MainHandlers::exportPicture}, {"actZoomIn", &MainHandlers::zoomIn},
    {"actZoomOut", &MainHandlers::zoomOut}, {"actZoomReset", &MainHandlers::resetZoom},
    {"actFullScreen", &MainHandlers::fullScreen}, {"actLeaveFullScreen", &MainHandlers::leaveFullScreen},
    {"actHelp", &MainHandlers::help}, {"actLoad", &MainHandlers::load}, {"actSave", &MainHandlers::save},
    {"actQuit", &MainHandlers::quit}, {"actMenu", &MainHandlers::openMenu},
    {"actMoveByVector", &MainHandlers::moveByVector}, {"actTurnAboutCentre", &MainHandlers::turnAboutCentre},
    {"actReflectInLine", &MainHandlers::reflectInLine}, {"actReflectInPoint", &MainHandlers::reflectInPoint},
    {"actScaleFromCentre", &MainHandlers::scaleFromCentre}, {"actDrawFigure", &MainHandlers::drawFigure},
};
// clang-format on

std::function<void()> RunOf(const MainHandlers& handlers, const char* action)
{
    // Names are compared as text, not as pointers. A name without a row in kRuns yields an empty
    // function, and calling that throws std::bad_function_call, so a new row of MainActionTable
    // needs its row in kRuns as well.
    for (const auto& r : kRuns)
        if (QLatin1String(r.action) == QLatin1String(action)) return handlers.*r.run;
    return {};
}

QKeySequence KeyOf(const ActionKey& key)
{
    // A key written out in portable text goes before the standard key, which Qt looks up for the
    // platform it runs on.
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
    // A value not listed above gives an empty sequence, which the constructor leaves out of the
    // action's keys.
    return {};
}

} // namespace

bool MainActionsBlocked()
{
    // activeModalWidget() adds the modal windows Qt knows of to those ModalDialogOpen() reports.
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
        // The first key of the list becomes the action's primary one, which shortcut() returns and
        // SetToolTips quotes, so the order of a row's keys matters.
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(QString::fromUtf8(row.tip));
        a->setStatusTip(QString::fromUtf8(row.tip));
        // RunOf copies the function now, so handlers must be filled in before this constructor
        // runs; one assigned later is not seen. Whether actions are blocked is asked anew at each
        // trigger.
        QObject::connect(a, &QAction::triggered, &window, [run = RunOf(handlers, row.name)] {
            if (!MainActionsBlocked()) run();
        });
        window.addAction(a);
        if (row.place == ActionPlace::CheckMenu || row.place == ActionPlace::ViewCheck ||
            row.place == ActionPlace::ExerciseCheckMenu)
            a->setCheckable(true);
        else if (row.place == ActionPlace::PaceMenu) {
            a->setCheckable(true);
            // A QActionGroup is exclusive by default, so checking one pace unchecks the one
            // before.
            paces->addAction(a);
        }
        actions_.push_back(a);
    }
    // Esc belongs to the dialogs and the running drawing except in full screen.
    Find("actLeaveFullScreen")->setEnabled(false);
    // These three look their actions up in actions_, so they have to follow the loop that fills
    // it.
    ShowCurrentPace();
    ShowLessonOptions();
    ShowExerciseState();

    // The areas are found by object name and so must exist already; one that is not found gets no
    // context menu.
    for (const char* name : {"pctCood", "pctShiki"}) {
        auto* area = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!area) continue;
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(area, &QWidget::customContextMenuRequested, &window,
                         [this, area](QPoint at) { ShowContextMenu(area, at); });
    }
    // Last, because the tips quote the shortcuts given to the actions above.
    SetToolTips();
}

void MainActions::EnsureMenus()
{
    // menu_ stands for the whole set: the submenus are made in the same pass, so none is built
    // twice.
    if (menu_) return;
    menu_ = new QMenu(&window_);
    menu_->setObjectName(QStringLiteral("ContextMenu"));
    // Fill sets paceMenu_ and exerciseMenu_ when it meets their names, so the connections below
    // must follow it, and the entries must contain both submenus.
    Fill(*menu_, ContextMenuEntries());
    QObject::connect(paceMenu_, &QMenu::aboutToShow, paceMenu_, [this] { ShowCurrentPace(); });
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { ShowLessonOptions(); });
    QObject::connect(exerciseMenu_, &QMenu::aboutToShow, exerciseMenu_,
                     [this] { ShowExerciseState(); });
}

void MainActions::Fill(QMenu& menu, const std::vector<MenuEntry>& entries)
{
    // One group for each menu, made at its first zoom step, so that the steps exclude one another
    // and the refresh on opening is connected once. Being local, it is not shared with the
    // submenus filled by the recursive call.
    QActionGroup* steps = nullptr;
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        // The menu shows the window's own QAction, not a copy, so a change of its check or enabled
        // state appears wherever the action is used.
        case MenuEntry::Kind::Action: menu.addAction(Find(e.action.c_str())); break;
        case MenuEntry::Kind::Separator: menu.addSeparator(); break;
        case MenuEntry::Kind::Submenu: {
            auto* sub = new QMenu(QString::fromUtf8(e.title.c_str()), &window_);
            sub->setObjectName(QString::fromStdString(e.menuName));
            sub->setToolTipsVisible(e.tipsShown);
            // A submenu with one of these names is also kept in the member its accessor returns;
            // the others are only added to their parent menu.
            const struct {
                const char* name;
                QMenu* MainActions::*member;
            } kept[] = {{"ZoomMenu", &MainActions::zoomMenu_},
                        {"PaceMenu", &MainActions::paceMenu_},
                        {"MoveMenu", &MainActions::moveMenu_},
                        {"ExerciseMenu", &MainActions::exerciseMenu_}};
            for (const auto& k : kept)
                if (e.menuName == k.name) this->*k.member = sub;
            Fill(*sub, e.entries);
            menu.addMenu(sub);
            break;
        }
        case MenuEntry::Kind::ZoomStep: {
            if (!steps) {
                steps = new QActionGroup(&menu);
                ShowZoomStepsOnOpening(menu, *steps);
            }
            auto* a = menu.addAction(QString::fromStdString(ZoomStepText(e.percent)));
            a->setObjectName(QString::fromStdString(e.action));
            a->setData(e.percent);
            a->setCheckable(true);
            steps->addAction(a);
            // The function and the percentage are copied into the lambda, so it does not depend on
            // e once Fill has returned.
            QObject::connect(a, &QAction::triggered, &window_, [zoomTo = zoomTo_, p = e.percent] {
                if (!MainActionsBlocked()) zoomTo(p);
            });
            break;
        }
        }
    }
}

void MainActions::ShowZoomStepsOnOpening(QMenu& menu, QActionGroup& steps)
{
    // steps may be held by reference because the group is a child of menu, and menu is also the
    // context of this connection, which ends with it.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&steps, &window = window_] {
        // Asked at each opening, since the window may be on another screen by then. With a largest
        // zoom of 150, a step of 125 can be chosen and one of 200 cannot.
        const int largest = LargestZoomOnScreen(window);
        for (QAction* a : steps.actions()) {
            a->setChecked(a->data().toInt() == CurrentZoom());
            // The steps that do not fit the screen are shown but cannot be chosen.
            a->setEnabled(a->data().toInt() <= largest);
        }
    });
}

QMenu* MainActions::ContextMenu()
{
    // Each accessor builds the menus if need be, so a submenu can be asked for before the context
    // menu has ever been opened.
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
    for (const PaceAction& p : PaceActions())
        if (QAction* a = Find(p.action)) a->setChecked(p.pace == CurrentPace());
}

void MainActions::ShowLessonOptions()
{
    for (const LessonAidAction& aid : LessonAidActions())
        if (QAction* a = Find(aid.action)) a->setChecked(lessonAids.*aid.flag);
    // The view entries have no flag in lessonAids; view.shown() is asked for their state instead.
    for (const ViewAction& view : ViewActions())
        if (QAction* a = Find(view.action)) a->setChecked(view.shown());
}

void MainActions::ShowExerciseState()
{
    for (const char* name : ExerciseRunningActions())
        if (QAction* a = Find(name)) a->setEnabled(CurrentExercise().running);
}

// Searches by the object name given in the constructor, which is the row's name. The result is
// null when no row has that name, and the Show methods pass over such a name.
QAction* MainActions::Find(const char* name) const
{
    for (QAction* a : actions_)
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

void MainActions::ShowContextMenu(QWidget* over, QPoint at)
{
    if (MainActionsBlocked()) return;
    // The point arrives in the area's coordinates, while popup wants screen coordinates. popup
    // returns at once and leaves the menu open.
    ContextMenu()->popup(over->mapToGlobal(at));
}

void MainActions::SetToolTips()
{
    // Looks up the key for a tip by action name. The text is empty when there is no such action or
    // it has no shortcut, and otherwise is written as the platform writes its keys.
    const auto keyOf = [this](const std::string& name) {
        const QAction* a = Find(name.c_str());
        return a ? a->shortcut().toString(QKeySequence::NativeText).toStdString() : std::string();
    };
    for (const ControlTip& t : MainControlTips())
        if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(t.control)))
            w->setToolTip(QString::fromStdString(ControlTipText(t, keyOf)));
}
