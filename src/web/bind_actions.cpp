// The main window's actions for the page: the action table with the page's keys, the context
// menu's entries, the controls' tooltips, and the states of the entries the core knows (the undo
// entries' texts, the pace, the lesson aids, the exercise in progress).
#include "geometry/exercise.h"
#include "menu/action_keys.h"
#include "menu/context_menu.h"
#include "menu/main_menu.h"
#include "menu/menu_text.h"
#include "program/action_rules.h"
#include "program/entry_names.h"
#include "program/run_control.h"
#include "scene/lesson_options.h"
#include "text/string_ops.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// A JavaScript string from UTF-8 text (embind reads std::string as UTF-8).
val Utf8(const std::string& text) { return val(text); }

// These strings are what the page receives as an action's place, so changing one means changing
// the page's script with it.
const char* PlaceName(ActionPlace place)
{
    switch (place) {
    case ActionPlace::Menu: return "menu";
    case ActionPlace::ZoomMenu: return "zoomMenu";
    case ActionPlace::PaceMenu: return "paceMenu";
    case ActionPlace::CheckMenu: return "checkMenu";
    case ActionPlace::ViewCheck: return "viewCheck";
    case ActionPlace::MoveMenu: return "moveMenu";
    case ActionPlace::ExerciseMenu: return "exerciseMenu";
    case ActionPlace::ExerciseCheckMenu: return "exerciseCheckMenu";
    case ActionPlace::KeysOnly: return "keysOnly";
    }
    // Reached only by a value outside the cases above; having no default there lets the compiler
    // warn about an enumerator left out.
    return "keysOnly";
}

val Strings(const std::vector<std::string>& texts)
{
    val out = val::array();
    for (const std::string& t : texts) out.call<void>("push", Utf8(t));
    return out;
}

// Rows keep the order of the action table. An action without page keys still gets a keys array, an
// empty one.
val MainActions()
{
    val rows = val::array();
    for (const MainActionRow& row : MainActionTable()) {
        val r = val::object();
        r.set("name", Utf8(row.name));
        r.set("text", Utf8(row.text));
        r.set("tip", Utf8(row.tip));
        r.set("place", Utf8(PlaceName(row.place)));
        r.set("keys", Strings(PageKeys(row)));
        rows.call<void>("push", r);
    }
    return rows;
}

// Calls itself for each entry's own entries, so the menu tree arrives as nested arrays; an entry
// with none gets an empty array, which ends the recursion. Every object carries the same fields
// whatever its kind.
val Entries(const std::vector<MenuEntry>& entries)
{
    // Indexed by the numeric value of MenuEntry::Kind, so the order must match that enum, and a
    // new kind needs a string here.
    static const char* const kKinds[] = {"action", "submenu", "separator", "zoomStep"};
    val out = val::array();
    for (const MenuEntry& e : entries) {
        val v = val::object();
        v.set("kind", Utf8(kKinds[static_cast<int>(e.kind)]));
        v.set("action", Utf8(e.action));
        v.set("title",
              Utf8(e.kind == MenuEntry::Kind::ZoomStep ? ZoomStepText(e.percent) : e.title));
        v.set("menuName", Utf8(e.menuName));
        v.set("tipsShown", e.tipsShown);
        v.set("percent", e.percent);
        v.set("entries", Entries(e.entries));
        out.call<void>("push", v);
    }
    return out;
}

val ContextMenu() { return Entries(ContextMenuEntries()); }

// Gives the first of the action's page keys, or an empty string when the action is unknown or has
// no key. ControlTips passes this function to ControlTipText, so the tooltips name the page's keys
// and not the desktop's.
std::string ShownKey(const std::string& action)
{
    const MainActionRow* row = FindMainAction(action.c_str());
    const std::vector<std::string> keys = row ? PageKeys(*row) : std::vector<std::string>{};
    return keys.empty() ? std::string() : keys.front();
}

val ControlTips()
{
    val tips = val::array();
    for (const ControlTip& t : MainControlTips()) {
        val v = val::object();
        v.set("control", Utf8(t.control));
        v.set("tip", Utf8(ControlTipText(t, ShownKey)));
        tips.call<void>("push", v);
    }
    return tips;
}

// One entry's state: its text where the state names it, whether it can be chosen, its check.
void SetState(val& states, const char* action, bool enabled, bool checked,
              const std::u16string& text = {})
{
    // The text field is left out when empty, so its absence tells the page that the state names no
    // text. Setting the object under action replaces any state already there.
    val s = val::object();
    s.set("enabled", enabled);
    s.set("checked", checked);
    if (!text.empty()) s.set("text", text);
    states.set(action, s);
}

// width: the page's measure of a text in the menu's font, or null for the texts uncut.
val ActionStates(const val& width)
{
    // Builds a fresh object keyed by action name at each call, from the history, pace, lesson
    // aids, view flags and exercise as they stand now; the page has to ask again after a change.
    val states = val::object();
    const History& h = PageHistory();
    const struct {
        const char* action;
        bool can;
        std::u16string entry;
    } undo[] = {{"actUndo", h.CanUndo(), h.UndoText()}, {"actRedo", h.CanRedo(), h.RedoText()}};
    // Calls back into the page's function for every measurement. It holds width by reference, so
    // it must not outlive this call, and it may run only when width is a function.
    const MenuTextWidth measure = [&width](const std::u16string& text) {
        return width(text).as<double>();
    };
    // JavaScript's typeof gives "object" for null, so null takes the uncut path and measure is
    // never called.
    const bool cut = width.typeOf().as<std::string>() == "function";
    const double room = cut ? MenuTextRoom(measure) : 0;
    for (const auto& u : undo) {
        // Both undo actions must be rows of the action table, because the row's text is read
        // directly from the lookup.
        const std::u16string text =
            UndoMenuText(FromUtf8(FindMainAction(u.action)->text), u.can, u.entry);
        const std::u16string shown = cut ? FitMenuText(text, room, measure) : text;
        SetState(states, u.action, u.can, false, shown);
        // The whole text is added only when the shown one was shortened. It has to follow
        // SetState, which creates the object it is added to.
        if (shown != text) states[u.action].set("fullText", text);
    }
    // The pace entries act as a radio group: the check goes to the entry whose pace equals the
    // current one.
    for (const PaceAction& p : PaceActions())
        SetState(states, p.action, true, p.pace == CurrentPace());
    // Each row holds a pointer to a member of lessonAids, so a new aid needs a table row and no
    // code here.
    for (const LessonAidAction& a : LessonAidActions())
        SetState(states, a.action, true, lessonAids.*a.flag);
    for (const ViewAction& v : ViewActions()) SetState(states, v.action, true, v.shown());
    for (const char* name : ExerciseRunningActions())
        SetState(states, name, CurrentExercise().running, false);
    return states;
}

} // namespace

// The names in quotes are the ones the page's script calls on the module; renaming a C++ function
// leaves them unchanged.
EMSCRIPTEN_BINDINGS(actions)
{
    emscripten::function("mainActions", &MainActions);
    emscripten::function("contextMenu", &ContextMenu);
    emscripten::function("controlTips", &ControlTips);
    emscripten::function("actionStates", &ActionStates);
}
