#pragma once

#include "program/history.h"

#include <functional>
#include <string>
#include <vector>

// What the page's main window does, over the program-wide state, as the desktop's main window
// does it. Each routine that can draw long or ask runs inside one of the module's async entry
// points.

// The program's start values, the library's titles read from its index, the prompt, and the
// first figure shown, as the desktop's start-up does.
void StartSession();

// The page's undo history: every command that changes the figure or the pictures is recorded
// in it, as the desktop's undo stack records them.
History& PageHistory();
// Records a command that has run from the state before under text (nothing when it changed
// nothing), as a step of a running exercise unless it is of kind Exercise; every command of the
// page is recorded through it. True when recorded.
bool RecordEntry(std::u16string text, EntryKind kind, ProgramSnapshot before);
// Runs a command and records it under text (nothing when it changed nothing), as a step of a
// running exercise unless it is of kind Exercise; returns what run returned.
bool RecordCommand(std::u16string text, EntryKind kind, const std::function<bool()>& run);
// A single step with its count (a dialog's ＯＫ, a picture beside a button, a lesson move): run
// by repeat, recorded by its report line and the number of steps run, as a step of a running
// exercise; returns that number.
int RecordStep(const std::function<int()>& repeat, const std::function<std::u16string()>& report);
// The titles of the library's figures, in the list's order.
const std::vector<std::u16string>& FigureTitles();
// A figure chosen in the list: reads entry row and shows it in the mode that fits it, its title
// on the panel; false (nothing changed) when it could not be read.
bool ShowFigure(int row);
// 表示: erase and draw.
void RedrawFigure();
// 消去: asks "画面を消してもいいですか。", then erases to the empty frame.
void ClearPicture();

// The four display options, as the option buttons show them.
struct DisplayOptions {
    int dim = 3; // 2 or 3
    bool showNames = false;
    bool clearEach = false;
    bool discs = true;
};
DisplayOptions CurrentDisplayOptions();
// Chosen with an option button; each takes effect at the next drawing.
void SetDisplayMode(int dim);
void SetShowNames(bool on);
void SetClearEach(bool on);
void SetDiscs(bool on);
