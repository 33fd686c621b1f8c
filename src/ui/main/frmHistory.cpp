/*
 * Shows the undo stack it is given as a clickable list, with one button that replays the entries
 * and one that copies their rows as text. The list view works directly on the stack, so a click on
 * a row undoes or redoes up to that entry, and the stack's other listeners follow. The stack is
 * held by reference and has to outlive the window.
 */
#include "ui/main/frmHistory.h"

#include "platform/widgets/event_pump.h"
#include "platform/widgets/modal.h"
#include "ui/main/history.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUndoView>
#include <QVBoxLayout>

frmHistory::frmHistory(QUndoStack& stack, QWidget* parent)
    : QWidget(parent, Qt::Tool), stack_(stack)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("履歴"));
    lstRireki = new QUndoView(&stack, this);
    lstRireki->setObjectName(QStringLiteral("lstRireki"));
    lstRireki->setEmptyLabel(QStringLiteral("はじめ"));
    lstRireki->setAccessibleName(QStringLiteral("履歴"));
    lstRireki->setToolTip(QStringLiteral("行をクリックすると、その時の図形と画面に戻ります"));
    auto* replay = new QPushButton(QStringLiteral("再生"), this);
    replay->setObjectName(QStringLiteral("cmdReplay"));
    replay->setToolTip(QStringLiteral("はじめから順に、速さに合わせてやり直します（Escで止まります）"));
    auto* copy = new QPushButton(QStringLiteral("コピー"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    copy->setToolTip(QStringLiteral("履歴の行をクリップボードにコピーします"));
    connect(replay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(replay);
    buttons->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstRireki);
    layout->addLayout(buttons);
    resize(260, 320);
}

void frmHistory::cmdReplay_Click()
{
    if (DrawingInProgress::Active() || ModalDialogOpen()) return;
    ReplayHistory(stack_);
}

void frmHistory::cmdCopy_Click()
{
    // join puts a line break only between rows, so the last one gets its own: rows a and b give
    // "a\nb\n".
    QApplication::clipboard()->setText(HistoryRows(stack_).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
