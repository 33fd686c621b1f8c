#pragma once

#include "geometry/exercise.h"
#include "geometry/run.h"
#include "scene/lesson_options.h"

#include <vector>

// What the main window's lesson entries stand for, by the names of their actions (the action
// table's, src/menu/main_menu.h), and the preferences their choices are kept under.

// The 速さ entries, one a pace, in the menu's order.
struct PaceAction {
    const char* action;
    Pace pace;
};
const std::vector<PaceAction>& PaceActions();
// The preference the pace is kept under, as a number (PaceFromStored reads it).
inline constexpr const char* kPacePreference = "pace";

// The lesson aids' checks, in the menu's order, each with the preference it is kept under.
struct LessonAidAction {
    const char* action;
    const char* preference;
    bool LessonOptions::*flag;
};
const std::vector<LessonAidAction>& LessonAidActions();

// The view's checks (方眼, 広く表示), in the menu's order, each with the preference it is kept
// under: read and set through the display state. Choosing one draws the area again (RedrawAll),
// as 表示 does, recorded as 表示.
struct ViewAction {
    const char* action;
    const char* preference;
    bool (*shown)();
    void (*show)(bool);
};
const std::vector<ViewAction>& ViewActions();
// The view action named, null for none.
const ViewAction* FindViewAction(const char* name);

// The 練習問題 entries that start an exercise, one a kind.
struct ExerciseAction {
    const char* action;
    ExerciseKind kind;
};
const std::vector<ExerciseAction>& ExerciseActions();
// The entries that can be chosen only while an exercise runs (答えを見る, 練習をやめる).
const std::vector<const char*>& ExerciseRunningActions();
