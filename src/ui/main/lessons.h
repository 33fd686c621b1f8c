#pragma once

#include "layout/move_dialog_table.h"

#include <array>
#include <memory>

class FigureCommand;
class FigureDrawingInput;
class MainActions;
class MoveDialog;
class QUndoStack;
class QWidget;
struct LessonOptions;
struct MainHandlers;
enum class ExerciseKind;

// What the main window offers the lessons on 図形の移動 beyond the Parts' window: the moves of the
// 点や直線を決めて移動 submenu, the 練習問題 submenu with the scoring of a running exercise, and
// the lesson aids 対応する点を結ぶ, 頂点の名前に ′ and もとに戻る回数. Each run is one entry of
// the window's history; nothing runs while a drawing is in progress.
class Lessons {
public:
    // The dialogs open over window and take their points from area.
    Lessons(QWidget& window, QWidget& area);
    ~Lessons();

    // The handlers of the lesson rows of the window's action table.
    void AddHandlers(MainHandlers& handlers);
    // The window's history, where the entries go, and its actions, made from the table: from
    // now on the aids' checks and the entries an exercise in progress offers follow the state,
    // and the scoring follows the history's pushes. Once, after the window's own connections.
    void Attach(QUndoStack& history, MainActions& actions);
    // At start-up, once the history begins: the aids as remembered.
    void Start();

    // Opens the move's dialog, which takes a point of the coordinate area by a click in 2D mode,
    // and on ＯＫ runs the move as one entry.
    void ShowMoveDialog(LessonMove move);
    // Turns a lesson aid on or off, remembers it and checks its entry.
    void ToggleLessonOption(bool LessonOptions::*flag);
    // 練習問題: starts an exercise of the kind, shows its answer, ends it; each is one entry.
    void StartPractice(ExerciseKind kind);
    void ShowAnswer();
    void StopPractice();
    // 図形をかく: from now on a left click on the area places a vertex, Enter ends and Esc
    // abandons, and the window takes no other input; the figure made is one entry. In 3D the user
    // is told it draws only in 2D.
    void DrawFigure();

private:
    // An entry of the pupil's just pushed while an exercise runs is one more step; reaching the
    // target adds the success line to that entry.
    void CountPushedEntry();
    // The success's message box, once the push has run its course and the history shows it.
    void AnnounceSolved();

    QWidget& window_;
    QWidget& area_;
    QUndoStack* history_ = nullptr;
    MainActions* actions_ = nullptr;
    // Each move's dialog, made on first use and kept.
    std::array<std::unique_ptr<MoveDialog>, kLessonMoveCount> dialogs_;
    bool solvedByPush_ = false;
    // The drawing's input while it is in progress, and its entry, taken as it began.
    std::unique_ptr<FigureDrawingInput> drawingInput_;
    std::unique_ptr<FigureCommand> drawingEntry_;
};
