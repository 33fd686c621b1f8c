/*
 * Holds the fixed tables that tie action names to what they stand for: a pace, a lesson option, a
 * display switch or an exercise kind. Each table is built on the first call and handed out by
 * const reference, so pointers into it stay valid while the program runs.
 */
#include "program/action_rules.h"

#include "view/display_state.h"

#include <cstring>

const std::vector<PaceAction>& PaceActions()
{
    static const std::vector<PaceAction> paces = {
        {"actPaceFast", Pace::Fast}, {"actPaceNormal", Pace::Normal}, {"actPaceSlow", Pace::Slow}};
    return paces;
}

const std::vector<LessonAidAction>& LessonAidActions()
{
    // The last column is a pointer to member: for options o, o.*flag is the one check, so a single
    // loop can load or store every row.
    static const std::vector<LessonAidAction> aids = {
        {"actJoinPoints", "joinPoints", &LessonOptions::joinPoints},
        {"actPrimeNames", "primeNames", &LessonOptions::primeNames},
        {"actShowPeriod", "showPeriod", &LessonOptions::showPeriod},
        {"actOneMove", "oneMove", &LessonOptions::oneMove},
        {"actMoreTurns", "moreTurns", &LessonOptions::moreTurns},
        {"actShowMotion", "showMotion", &LessonOptions::showMotion},
        {"actPreviewMove", "previewMove", &LessonOptions::previewMove},
    };
    return aids;
}

const std::vector<ViewAction>& ViewActions()
{
    static const std::vector<ViewAction> views = {
        {"actGrid", "grid", &GridShown, &SetGridShown},
        {"actWideView", "wideView", &WideView, &SetWideView},
    };
    return views;
}

const ViewAction* FindViewAction(const char* name)
{
    // Compares characters, since equal names need not share an address. "actGrid" finds the first
    // row and "actPaceFast" gives null; name itself must not be null.
    for (const ViewAction& v : ViewActions())
        if (std::strcmp(v.action, name) == 0) return &v;
    return nullptr;
}

const std::vector<ExerciseAction>& ExerciseActions()
{
    static const std::vector<ExerciseAction> kinds = {
        {"actExerciseTranslation", ExerciseKind::Translation},
        {"actExerciseRotation", ExerciseKind::Rotation},
        {"actExerciseReflection", ExerciseKind::Reflection},
        {"actExerciseMixed", ExerciseKind::Mixed},
    };
    return kinds;
}

const std::vector<const char*>& ExerciseRunningActions()
{
    static const std::vector<const char*> names = {"actShowAnswer", "actStopExercise"};
    return names;
}
