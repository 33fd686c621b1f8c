#pragma once

#include <QString>

class QWidget;

// The coordinate area leaving the program: clipboard and files, each a replay of its display list.

// 図をコピー: the coordinate area as PNG at the current zoom and as SVG, and the formula panel's
// text as plain text, in one clipboard entry. Nothing happens before the areas exist.
void CopyPicture();

// Writes the coordinate area to path as PNG (at the current zoom), SVG or PDF, by the path's
// suffix. False after telling the user in a message box; then no file or part of one is left,
// and an old file of that name is untouched.
bool WritePicture(const QString& path);

// 図を保存…: asks for a file name in the standard file dialog, which opens in the folder used
// last, asks before replacing a file, and writes it. False when cancelled or failed.
bool ExportPicture(QWidget* parent);
