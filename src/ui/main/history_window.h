#pragma once

#include <QWidget>

class QPushButton;
class QUndoStack;
class QUndoView;

// 履歴: the rows of the undo history, the current one marked; a click on a row returns the figure
// and the picture to that point. 再生 replays the rows at the pace, コピー puts them on the
// clipboard. A small window beside the main window, not modal.
class HistoryWindow : public QWidget {
public:
    HistoryWindow(QUndoStack& stack, QWidget* parent);

    void cmdReplay_Click();
    void cmdCopy_Click();

private:
    QUndoStack& stack_;
    QUndoView* lstHistory;
};
