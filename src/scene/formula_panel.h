#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The formula panel (the host's ShikiSurface): white text on blue, character cells of 8 x 16
// pixels. Without a panel nothing is printed and nothing remembered.

// Erases the panel and forgets its lines.
void ClearFormulaPanel();
// Prints text as one line with its top-left corner at (8 col, 16 row).
void PrintAt(int16_t col, int16_t row, std::u16string_view text);
// Prints one line at the current print position (report lines stand one under the other).
void PrintLine(std::u16string_view text);
// Prints like PrintLine, on more lines when the text is wider than the panel (measured by the
// panel's front end): each break is at a blank outside brackets, the blank itself dropped, so
// every part stays in sight.
void PrintWrapped(std::u16string_view text);
// Clears the panel and prints CR LF + word + "を指定してください。".
void ShowPrompt(std::u16string_view word);
// Clears the panel, prints "しばらくお待ちください。" at (0, 1) and lets the window repaint.
void ShowPleaseWait();

// The lines printed since the last clear, as a screen reader is told them.
const std::vector<std::u16string>& PanelLines();
// The same lines joined by LF.
std::u16string PanelText();
// Puts the lines back after the panel's picture was put back.
void RestorePanelLines(std::vector<std::u16string> lines);
