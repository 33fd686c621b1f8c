#pragma once

#include "geometry/lesson_moves.h"
#include "geometry/move.h"
#include "model/figure.h"

#include <functional>
#include <string>
#include <string_view>

// What the main window's buttons do, as plain routines over the program-wide state.

// With 1 回の移動でいうと on, the panel's line naming the single move from the figure as read to
// where it is now; nothing with it off.
void PrintOneMove();
// noAsk true: erase and draw the empty frame. false: ask "画面を消してもいいですか。" first.
void ClearScreen(bool noAsk);
// After a figure was read: erase, draw, and print title (or path) on the panel's second row.
void ShowNewFigure(const std::u16string& caption);
// 表示: erase and draw.
void RedrawAll();
// The editor's ＯＫ: the figure confirmed there counts as read (its names start again from A) and
// is drawn with its names, after erasing.
void ShowEditedFigure();
// ﾘｾｯﾄ: back to the saved vertices, ask whether to erase, draw either way.
void ResetFigure();
// 終 了: true when the user agrees to quit.
bool ConfirmQuit();

// The transformation commands, each step drawn and reported and followed by the pace's pause.
// Esc during a run stops it after the current step; each returns the number of steps (passes)
// run.
int RepeatTranslation(); // gIdouCount times
int TranslateOnce(); // the icon: once
int RepeatRotation(); // gRotateCount times
int RepeatScaling(); // gScaleCount times
void ReportReflection(); // the dialog has already reflected the figure
// 対称移動 once its dialog has reflected the figure from before: the next drawing's lines start at
// before's vertices, then the drawing and the report; returns the report line, the entry's name.
std::u16string ReportReflectionFrom(const Figure& before);
// A move of the 点や直線を決めて移動 menu, count times, each drawn position with what it turned
// about (the orange marker of its centre or its line; none for a vector) and its report line
// wrapped to the panel (in run's form; the move alone: as written in space).
int RepeatLessonMove(const LessonMoveRun& run);
int RepeatLessonMove(int count, const Move& move);
int RunCompositeSequence(); // gCmd gNrepeat times, then the summary
// The display mode a figure just read is shown in: the window's option buttons, told of the mode
// that fits the figure (2 for a flat one, otherwise 3), set it as a click does; without them the
// mode is set alone.
using SelectDisplayMode = std::function<void(int dim)>;
// LOAD: reads path; on success selects the mode, tells of vertices left out, erases, draws,
// prints the path and returns true.
bool LoadFigureFile(const std::u16string& path, const SelectDisplayMode& select = {});
// A figure file opened (LOAD, the command line): read and shown as LoadFigureFile does, then
// named by its file's title as the figure read last; false (nothing changed) when it could not
// be read.
bool OpenFigureFile(const std::u16string& path, const SelectDisplayMode& select = {});
// The same over the bytes of a file of that name from elsewhere (a file of the page's device),
// read as LOAD reads a file's bytes.
bool OpenFigureBytes(const std::u16string& name, std::string_view data,
                     const SelectDisplayMode& select = {});
// A figure chosen in the list: reads the list's entry row and shows it as LOAD does, with its
// title; false (nothing changed) when it could not be read.
bool ShowListedFigure(int row, const std::u16string& title, const SelectDisplayMode& select = {});
