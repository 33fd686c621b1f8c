#pragma once

#include "desktop_platform/qt_text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The formula panel: white text on blue, character cells of 8 x 16 pixels.
void ClearFormulaPanel();
// Prints text as one line with its top-left corner at (8 col, 16 row).
void PrintAt(int16_t col, int16_t row, const QString& text);
// Prints one line at the current print position (report lines stand one under the other).
void PrintLine(const QString& text);
// Prints like PrintLine, on more lines when the text is wider than the panel: each break is at a
// blank outside brackets, the blank itself dropped, so every part stays in sight.
void PrintWrapped(const QString& text);
// The same for the core's lines.
inline void PrintLine(const std::u16string& text) { PrintLine(Q(text)); }
inline void PrintWrapped(const std::u16string& text) { PrintWrapped(Q(text)); }
// Clears the panel and prints CR LF + word + "を指定してください。".
void ShowPrompt(const QString& word);
// Clears the panel, prints "しばらくお待ちください。" at (0, 1) and lets the window repaint.
void ShowPleaseWait();
// The lines printed since the last clear, for screen readers.
QString FormulaPanelText();
// The same lines, and putting them back after the panel's picture was put back.
QStringList FormulaPanelLines();
void RestoreFormulaPanelLines(const QStringList& lines);
