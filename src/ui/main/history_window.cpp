#include "ui/main/history_window.h"

#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/twips.h"
#include "ui/main/history.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QUndoView>

HistoryWindow::HistoryWindow(QUndoStack& stack, QWidget* parent)
    : QWidget(parent, Qt::Tool), stack_(stack)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("履歴"));
    lstHistory = new QUndoView(&stack, this);
    lstHistory->setObjectName(QStringLiteral("lstHistory"));
    lstHistory->setEmptyLabel(QStringLiteral("はじめ"));
    lstHistory->setAccessibleName(QStringLiteral("履歴"));
    lstHistory->setToolTip(QStringLiteral("行をクリックすると、その時の図形と画面に戻ります"));
    auto* replay = new QPushButton(QStringLiteral("再生"), this);
    replay->setObjectName(QStringLiteral("cmdReplay"));
    replay->setToolTip(QStringLiteral("はじめから順に、速さに合わせてやり直します（Escで止まります）"));
    auto* copy = new QPushButton(QStringLiteral("コピー"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    copy->setToolTip(QStringLiteral("履歴の行をクリップボードにコピーします"));
    connect(replay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });

    // Laid out in twips beside the main window, so that it follows the zoom as every window does.
    SetTwipsWindow(this, QSize(3900, 4800), QPoint(9720, 0));
    SetTwipsGeometry(lstHistory, QRect(120, 120, 3660, 3960));
    SetTwipsGeometry(replay, QRect(120, 4200, 1740, 435));
    SetTwipsGeometry(copy, QRect(2040, 4200, 1740, 435));
}

void HistoryWindow::cmdReplay_Click()
{
    if (DrawingInProgress::Active() || ModalDialogOpen()) return;
    ReplayHistory(stack_);
}

void HistoryWindow::cmdCopy_Click()
{
    QApplication::clipboard()->setText(HistoryRows(stack_).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
