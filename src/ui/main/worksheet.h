#pragma once

#include "view/worksheet.h"

#include <QString>

class QUndoStack;

// The worksheet of the current state. "As read" is the figure right after the entry that read it
// last; when the history keeps no such entry, the figure at the start of the kept history.
Worksheet CurrentWorksheet(const QUndoStack& stack, const QString& title);
