#pragma once

#include <string>

// Every window's layout as JSON (UTF-8), in the shape the page reads: an array of windows, each
// {name, title, twips: {left, top, width, height}, background, firstFocus, tabOrder: [...],
// keys: [{box, enter, escape, enterFirst, enterWhenEmpty, selectsAll}], controls: [{kind,
// name, caption, twips, spoken, group, icon, scaled, background, foreground, startChecked,
// startDisabled}]}, kind by its name ("TextBox"). The page's build writes it into the page, so
// that the main window stands on the screen before the module has loaded.
std::string WindowLayoutsJson();
