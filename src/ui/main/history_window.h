#pragma once

#include "widgets/modal.h"

#include <QWidget>

class QPushButton;
class QUndoStack;
class QUndoView;

// Where a window of size goes beside content (the main window's frame, or its centred content in
// full screen): to its right, else to its left, else at the screen's edge on the side with more
// room; level with content's top, and within available as far as it fits.
QPoint BesidePlace(QRect content, QSize size, QRect available);

// 履歴: the rows of the undo history, the current one marked; a click on a row returns the figure
// and the picture to that point. 再生 replays the rows at the pace, コピー puts them on the
// clipboard. A small window beside the main window, not modal; Esc and Ctrl+W close it.
class HistoryWindow : public HandsKeysBack<QWidget> {
public:
    HistoryWindow(QUndoStack& stack, QWidget* parent);

    void cmdReplay_Click();
    void cmdCopy_Click();

    // Puts the window beside content (see BesidePlace).
    void PlaceBeside(QRect content, QRect available);
    // After the main window changed its size: beside it again, unless the user has moved the
    // window since it was placed.
    void FollowBeside(QRect content, QRect available);

private:
    QUndoStack& stack_;
    QUndoView* lstHistory;
    QPoint placedAt_;
};
