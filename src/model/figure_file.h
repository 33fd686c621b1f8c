#pragma once

#include "platform/file_error.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a figure file into the current figure and commits it. On failure the user has been
// told and the current figure is unchanged: a damaged file is read completely before anything
// is replaced. A file of more than 45 vertex pairs reads the first 45; VerticesLeftOut() then
// says so until the next read. The caller then shows the figure in the display mode that fits
// it (FigureIsFlat) and tells of the vertices left out (ShowVerticesLeftOut), in that order.
bool ReadFigureFile(const std::u16string& path);
// The same reader over the bytes of the file at path (which the messages name); more bytes than
// the readers take (kMaxTextFileBytes) make a damaged file, as ReadFigureFile finds it.
bool ReadFigureBytes(const std::u16string& path, std::string_view data);

// Writes the current figure: the wire, then a letter line and a coordinate line per vertex, in
// CR LF lines. Atomic: on failure the old file is untouched, and the user has been told
// (number + "書き込みエラーです").
bool WriteFigureFile(const std::u16string& path);
// The bytes WriteFigureFile writes, for a file written elsewhere (the page's download); false, the
// user told as WriteFigureFile tells, when the figure cannot be written.
bool FigureFileBytes(std::string& data);
// Tells the user that writing a figure file failed: number + "書き込みエラーです".
void ShowWriteError(const FileError& e);
// The lines WriteFigureFile writes, before their encoding.
std::vector<std::u16string> FigureFileLines();

// The message for coordinates that are too large or not numbers, naming what cannot be done:
// "座標が大きすぎるか数値ではないため、" + action + "できません。" (action "保存" when saving).
std::u16string DamagedNumberMessage(const std::u16string& action);

// The last successful read left vertex pairs beyond the 45th out.
bool VerticesLeftOut();
// Tells the user, once the figure is shown, when the last read left vertices out: a later SAVE
// writes only what was read.
void ShowVerticesLeftOut();
