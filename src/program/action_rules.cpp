#include "program/action_rules.h"

const std::vector<PaceAction>& PaceActions()
{
    static const std::vector<PaceAction> paces = {
        {"actPaceFast", Pace::Fast}, {"actPaceNormal", Pace::Normal}, {"actPaceSlow", Pace::Slow}};
    return paces;
}

const std::vector<LessonAidAction>& LessonAidActions()
{
    static const std::vector<LessonAidAction> aids = {
        {"actJoinPoints", "joinPoints", &LessonOptions::joinPoints},
        {"actPrimeNames", "primeNames", &LessonOptions::primeNames},
        {"actShowPeriod", "showPeriod", &LessonOptions::showPeriod},
        {"actMoreTurns", "moreTurns", &LessonOptions::moreTurns},
    };
    return aids;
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
