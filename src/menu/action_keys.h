#pragma once

#include "menu/main_menu.h"

#include <functional>
#include <string>
#include <vector>

// The page's key for a standard key, in portable text: the keys the desktop has for them on
// Linux, where the page is used ("Ctrl+Z" for Undo, "Ctrl+Shift+Z" for Redo).
const char* PageStandardKey(StandardKey key);

// The keys that reach an action in the page, in portable text ("Ctrl+Alt+Shift+N"): the row's
// pageKey where a browser keeps the desktop's key for itself, else the desktop's keys, each
// standard key as the page gives it, none twice. The first is the one its menu entry and the
// tooltips name; none for a row without keys.
std::vector<std::string> PageKeys(const MainActionRow& row);

// A control's tooltip: its text, then the keys of its actions in full-width brackets, joined by
// "、": "使い方の説明を表示します（F1）". keyOf gives an action's key as the front end shows it;
// an empty one is left out.
std::string ControlTipText(const ControlTip& tip,
                           const std::function<std::string(const std::string& action)>& keyOf);
