// The page's lesson features: the pace, the lesson aids and their preferences, the seed of the
// exercises' choices from the page's address, and the commands of 練習問題, each recorded in the
// page's history as the desktop records it.
#include "geometry/exercise.h"
#include "geometry/random_choice.h"
#include "platform/message_box.h"
#include "program/action_rules.h"
#include "program/entry_names.h"
#include "program/exercise_routines.h"
#include "program/main_routines.h"
#include "program/preferences.h"
#include "program/program_snapshot.h"
#include "program/run_control.h"
#include "program/seed_text.h"
#include "scene/lesson_options.h"
#include "text/string_ops.h"
#include "web/session.h"

#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <optional>
#include <string>

using emscripten::val;

namespace {

// A JavaScript string from UTF-8 text (embind reads std::string as UTF-8).
val Utf8(const std::string& text) { return val(text); }

val Preferences()
{
    val out = val::array();
    for (const PreferenceText& p : PreferenceTexts()) {
        val v = val::object();
        v.set("key", Utf8(p.key));
        v.set("value", Utf8(p.value));
        out.call<void>("push", v);
    }
    return out;
}

void RestoreStored(const std::string& key, const std::string& value)
{
    RestorePreference(key, value);
}

// A 速さ entry chosen; false for a name that is none.
bool ChoosePace(const std::string& action)
{
    for (const PaceAction& p : PaceActions())
        if (action == p.action) {
            SetCurrentPace(p.pace);
            return true;
        }
    return false;
}

// A lesson aid's entry chosen: on becomes off and off on; false for a name that is none.
bool ToggleLessonAid(const std::string& action)
{
    for (const LessonAidAction& a : LessonAidActions())
        if (action == a.action) {
            lessonAids.*a.flag = !(lessonAids.*a.flag);
            return true;
        }
    return false;
}

} // namespace

EMSCRIPTEN_BINDINGS(lessons)
{
    emscripten::function("preferences", &Preferences);
    emscripten::function("restorePreference", &RestoreStored);
    emscripten::function("choosePace", &ChoosePace);
    emscripten::function("toggleLessonAid", &ToggleLessonAid);
}

// The commands; each returns 1 when it did what was asked, 0 otherwise.
extern "C" {

// ?seed=N of the page's address, as --seed N: the exercises' choices repeat after it; a text
// that is no seed is told and leaves them random.
EMSCRIPTEN_KEEPALIVE int tessaro_seed(const char* text)
{
    const std::u16string typed = FromUtf8(text);
    const std::optional<std::uint32_t> seed = SeedFromText(typed);
    if (!seed) {
        ShowMessage(BadSeedText(typed, u"seed"));
        return 0;
    }
    SeedChoices(seed);
    return 1;
}

// A 練習問題 entry that starts an exercise, by its action's name.
EMSCRIPTEN_KEEPALIVE int tessaro_start_exercise(const char* action)
{
    for (const ExerciseAction& e : ExerciseActions())
        if (std::string(action) == e.action)
            return RecordCommand(ExerciseEntryText(e.kind), EntryKind::Exercise,
                                 [&] { return StartExercise(e.kind); })
                       ? 1
                       : 0;
    return 0;
}

// 答えを見る: one entry named by the answer's report lines.
EMSCRIPTEN_KEEPALIVE int tessaro_show_answer()
{
    if (!CurrentExercise().running) return 0;
    ProgramSnapshot before = TakeSnapshot();
    std::u16string text = ShowExerciseAnswer();
    PageHistory().Record(std::move(text), EntryKind::Exercise, std::move(before));
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_stop_exercise()
{
    return RecordCommand(StopExerciseEntryText(), EntryKind::Exercise, StopExercise) ? 1 : 0;
}

// 方眼 or 広く表示 chosen, by its action's name: on becomes off and off on, and the area is drawn
// again as 表示 draws it.
EMSCRIPTEN_KEEPALIVE int tessaro_toggle_view(const char* action)
{
    const ViewAction* view = FindViewAction(action);
    if (!view) return 0;
    view->show(!view->shown());
    RedrawFigure();
    return 1;
}

// Once the remembered choices are restored at start: the first figure drawn again in the view
// they chose, where the history begins; nothing in the standard view without the grid.
EMSCRIPTEN_KEEPALIVE int tessaro_start_view()
{
    bool chosen = false;
    for (const ViewAction& v : ViewActions()) chosen = chosen || v.shown();
    if (!chosen) return 0;
    RedrawAll();
    PageHistory().Clear();
    return 1;
}

} // extern "C"
