#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads a figure file into the current figure and commits it, then selects the display mode
// that fits (2 when every z is 0, otherwise 3) through the selector. On failure the user has
// been told and the current figure is unchanged: a damaged file is read completely before
// anything is replaced. A file of more than 45 vertex pairs reads the first 45 and, once read,
// says that the rest were left.
bool ReadFigureFile(const std::u16string& path);
// The same reader over the bytes of the file at path (which the messages name).
bool ReadFigureBytes(const std::u16string& path, std::string_view data);

// Writes the current figure: the wire, then a letter line and a coordinate line per vertex, in
// CR LF lines. Atomic: on failure the old file is untouched, and the user has been told
// (number + "書き込みエラーです").
bool WriteFigureFile(const std::u16string& path);
// The lines WriteFigureFile writes, before their encoding.
std::vector<std::u16string> FigureFileLines();

// The message for coordinates that are too large or not numbers, naming what cannot be done:
// "座標が大きすぎるか数値ではないため、" + action + "できません。" (action "保存" when saving).
std::u16string DamagedNumberMessage(const std::u16string& action);

// The main window's display-mode buttons; selecting one sets the mode as a click does.
using DisplayModeSelector = std::function<void(int dim)>;
void SetDisplayModeSelector(DisplayModeSelector selector);
