#pragma once

#include <string>
#include <vector>

// The main window's context menu as both front ends build it from the action table: which rows
// stand where, the submenus, their separators and the zoom steps.
struct MenuEntry {
    enum class Kind { Action, Submenu, Separator, ZoomStep };
    Kind kind = Kind::Action;
    // Action: the row's name; ZoomStep: the step's own name ("actZoom125").
    std::string action{};
    // Submenu: its title and its object name ("PaceMenu"); the entries of a submenu whose
    // tipsShown is true show their tooltips.
    std::string title{};
    std::string menuName{};
    bool tipsShown = false;
    std::vector<MenuEntry> entries{};
    // ZoomStep: the step in percent.
    int percent = 0;
};

// The entries of the context menu in order: 点や直線を決めて移動 and 図形をかく first and a separator, the
// history's entries, 印刷…, 速さ, the lesson aids, 練習問題, the picture's entries, 表示倍率 with
// 全画面表示, a separator between each two of these groups.
const std::vector<MenuEntry>& ContextMenuEntries();

// A step's entry, "125 %".
std::string ZoomStepText(int percent);
