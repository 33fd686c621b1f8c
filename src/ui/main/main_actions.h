#pragma once

#include "menu/main_menu.h"

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
struct MenuEntry;
class QWidget;

// What the main window does for its actions; each row of the table names one of them.
struct MainHandlers {
    std::function<void()> undo, redo, showHistory, print, paceFast, paceNormal, paceSlow, copy,
        exportPicture, zoomIn, zoomOut, resetZoom, fullScreen, leaveFullScreen, help, load, save,
        quit, openMenu, grid, wideView, exerciseSheet;
    // A step of the 表示倍率 submenu, in percent.
    std::function<void(int)> zoomTo;
    // The lesson rows', which Lessons::AddHandlers fills in.
    std::function<void()> joinPoints{}, primeNames{}, showPeriod{}, oneMove{}, moreTurns{},
        showMotion{}, previewMove{}, moveByVector{}, turnAboutCentre{}, reflectInLine{},
        reflectInPoint{}, scaleFromCentre{}, exerciseTranslation{}, exerciseRotation{},
        exerciseReflection{}, exerciseMixed{}, showAnswer{}, stopExercise{}, drawFigure{};
};

// True while a drawing runs or a dialog of the program is open: then no action fires.
bool MainActionsBlocked();

// The main window's context menu, shortcuts and tooltips, built from the table. The context
// menu opens on the coordinate area and the formula panel (right click, Menu key, Shift+F10).
class MainActions {
public:
    // The actions belong to window and call handlers, which the actions keep a copy of.
    MainActions(QWidget& window, const MainHandlers& handlers);

    QAction* Find(const char* name) const;
    // The menus are built the first time one of them is asked for.
    QMenu* ContextMenu();
    QMenu* ZoomMenu();
    QMenu* PaceMenu();
    QMenu* MoveMenu();
    QMenu* ExerciseMenu();
    // Opens the context menu at a point of over (in its coordinates).
    void ShowContextMenu(QWidget* over, QPoint at);

    // Checks the 速さ entry of the pace in force.
    void ShowCurrentPace();
    // Checks the lesson aids and the view's choices that are on.
    void ShowLessonOptions();
    // Enables 答えを見る and 練習をやめる while an exercise runs.
    void ShowExerciseState();

private:
    void SetToolTips();
    // Builds the context menu and its submenus from the actions, once.
    void EnsureMenus();
    // Adds entries to menu, each submenu made and kept by its name.
    void Fill(QMenu& menu, const std::vector<MenuEntry>& entries);
    // Checks the zoom in force and disables the steps that do not fit as menu opens.
    void ShowZoomStepsOnOpening(QMenu& menu, QActionGroup& steps);

    QWidget& window_;
    std::function<void(int)> zoomTo_;
    QMenu* menu_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QMenu* paceMenu_ = nullptr;
    QMenu* moveMenu_ = nullptr;
    QMenu* exerciseMenu_ = nullptr;
    std::vector<QAction*> actions_;
};
