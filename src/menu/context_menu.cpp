#include "menu/context_menu.h"

#include "layout/zoom_steps.h"
#include "menu/main_menu.h"

#include <cstring>
#include <utility>

namespace {

bool Is(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

MenuEntry Action(const char* name) { return {.action = name}; }

MenuEntry Separator() { return {.kind = MenuEntry::Kind::Separator}; }

MenuEntry Submenu(const char* title, const char* menuName, bool tipsShown)
{
    return {.kind = MenuEntry::Kind::Submenu,
            .title = title,
            .menuName = menuName,
            .tipsShown = tipsShown};
}

// The groups of the top level, a line between each two.
enum class Group { History, Print, Pace, Aids, Exercises, Area, Picture, View, Unnamed };

Group GroupOf(const MenuEntry& e)
{
    if (e.kind == MenuEntry::Kind::Submenu) {
        if (e.menuName == "PaceMenu") return Group::Pace;
        if (e.menuName == "ExerciseMenu") return Group::Exercises;
        if (e.menuName == "ZoomMenu") return Group::View;
        return Group::Unnamed;
    }
    const char* name = e.action.c_str();
    for (const char* h : {"actUndo", "actRedo", "actHistory"})
        if (Is(name, h)) return Group::History;
    if (Is(name, "actPrint")) return Group::Print;
    if (Is(name, "actCopy") || Is(name, "actExport")) return Group::Picture;
    if (Is(name, "actFullScreen")) return Group::View;
    const MainActionRow* row = FindMainAction(name);
    if (row && row->place == ActionPlace::CheckMenu) return Group::Aids;
    if (row && row->place == ActionPlace::ViewCheck) return Group::Area;
    return Group::Unnamed;
}

// An entry of no named group stays with the one before it.
std::vector<MenuEntry> WithSeparators(std::vector<MenuEntry> entries)
{
    std::vector<MenuEntry> out;
    Group last = Group::Unnamed;
    for (MenuEntry& e : entries) {
        const Group g = GroupOf(e);
        if (g != Group::Unnamed && last != Group::Unnamed && g != last) out.push_back(Separator());
        if (g != Group::Unnamed) last = g;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<MenuEntry> BuildEntries()
{
    MenuEntry moves = Submenu(kMoveMenuTitle, "MoveMenu", true);
    MenuEntry paces = Submenu(kPaceMenuTitle, "PaceMenu", true);
    MenuEntry exercises = Submenu(kExerciseMenuTitle, "ExerciseMenu", true);
    MenuEntry zoom = Submenu(kZoomMenuTitle, "ZoomMenu", false);
    // The top level holds each submenu's place until its entries are all known.
    std::vector<MenuEntry> top;
    std::vector<std::pair<std::size_t, MenuEntry*>> places;
    bool exerciseChecks = false;
    MenuEntry drawing;
    const auto hold = [&](MenuEntry& submenu) {
        places.emplace_back(top.size(), &submenu);
        top.emplace_back();
    };
    for (const MainActionRow& row : MainActionTable()) {
        switch (row.place) {
        case ActionPlace::Menu:
            // 図形をかく stands with the lesson moves.
            if (Is(row.name, "actDrawFigure")) {
                drawing = Action(row.name);
                break;
            }
            // The zoom steps stand second to last, before full screen.
            if (Is(row.name, "actFullScreen")) hold(zoom);
            top.push_back(Action(row.name));
            break;
        case ActionPlace::CheckMenu:
        case ActionPlace::ViewCheck: top.push_back(Action(row.name)); break;
        case ActionPlace::ZoomMenu: zoom.entries.push_back(Action(row.name)); break;
        case ActionPlace::MoveMenu: moves.entries.push_back(Action(row.name)); break;
        case ActionPlace::PaceMenu: paces.entries.push_back(Action(row.name)); break;
        case ActionPlace::ExerciseMenu:
            // The answer and the end stand apart from the kinds of exercise.
            if (Is(row.name, "actShowAnswer")) exercises.entries.push_back(Separator());
            exercises.entries.push_back(Action(row.name));
            break;
        case ActionPlace::ExerciseCheckMenu:
            // The exercises' checks stand apart after the answer and the end.
            if (!exerciseChecks) exercises.entries.push_back(Separator());
            exerciseChecks = true;
            exercises.entries.push_back(Action(row.name));
            break;
        case ActionPlace::KeysOnly: break;
        }
        // The pace entries follow the history entries, before the picture's.
        if (Is(row.name, "actPaceSlow")) hold(paces);
        // The exercises follow the lesson aids.
        if (Is(row.name, "actOneMove")) hold(exercises);
    }
    zoom.entries.push_back(Separator());
    for (int percent : ZoomSteps())
        zoom.entries.push_back({.kind = MenuEntry::Kind::ZoomStep,
                                .action = "actZoom" + std::to_string(percent),
                                .percent = percent});
    for (const auto& [at, submenu] : places) top[at] = std::move(*submenu);
    top = WithSeparators(std::move(top));
    // The moves of the lessons and 図形をかく come first, apart from the rest.
    top.insert(top.begin(), {std::move(moves), std::move(drawing), Separator()});
    return top;
}

} // namespace

const std::vector<MenuEntry>& ContextMenuEntries()
{
    static const std::vector<MenuEntry> entries = BuildEntries();
    return entries;
}

std::string ZoomStepText(int percent) { return std::to_string(percent) + " %"; }
