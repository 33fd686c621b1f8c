#pragma once

#include "desktop_platform/qt_text.h"
#include "scene/formula_panel.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The formula panel's printing (scene/formula_panel.h) with the desktop's text.
inline void PrintAt(int16_t col, int16_t row, const QString& text) { PrintAt(col, row, V(text)); }
inline void PrintLine(const QString& text) { PrintLine(V(text)); }
inline void PrintWrapped(const QString& text) { PrintWrapped(V(text)); }
inline void ShowPrompt(const QString& word) { ShowPrompt(V(word)); }
// The lines printed since the last clear, joined by LF, for screen readers and the clipboard.
inline QString FormulaPanelText() { return Q(PanelText()); }
// The same lines, and putting them back after the panel's picture was put back.
inline QStringList FormulaPanelLines() { return QList16(PanelLines()); }
inline void RestoreFormulaPanelLines(const QStringList& lines) { RestorePanelLines(UList(lines)); }
