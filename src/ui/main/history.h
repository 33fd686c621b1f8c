#pragma once

#include <QString>
#include <QStringList>

class FigureCommand;
class QUndoStack;

// The rows of the history as a pupil reads them, oldest first: "平行移動( 2, 0, 0) ×3".
QStringList HistoryRows(const QUndoStack& stack);
// The rows up to the current one, after the last entry that read a figure.
QStringList RowsSinceLastRead(const QUndoStack& stack);
// The entry up to the current one that read the figure last; null when none is kept.
const FigureCommand* LastRead(const QUndoStack& stack);

// 再生: back to the start of the history, then each row redone up to the current one (all rows
// when the current one is the start) at the pace; Esc stops it after the current row. Returns the
// number of rows redone. Does nothing while a drawing or another run is in progress.
int ReplayHistory(QUndoStack& stack);
