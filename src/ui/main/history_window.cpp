#include "ui/main/history_window.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "ui/dialogs/qt_layout.h"
#include "ui/main/history.h"
#include "widgets/event_pump.h"
#include "widgets/modal.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QUndoView>

#include <algorithm>

QPoint BesidePlace(QRect content, QSize size, QRect available)
{
    const int roomRight = available.right() - content.right();
    const int roomLeft = content.left() - available.left();
    int x = 0;
    if (roomRight >= size.width()) x = content.right() + 1;
    else if (roomLeft >= size.width()) x = content.left() - size.width();
    else x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
    const int lowest = std::max(available.top(), available.bottom() + 1 - size.height());
    return QPoint(x, std::clamp(content.top(), available.top(), lowest));
}

HistoryWindow::HistoryWindow(QUndoStack& stack, QWidget* parent)
    : HandsKeysBack<QWidget>(parent, Qt::Tool),
      stack_(stack)
{
    const WindowLayout& layout = HistoryWindowLayout();
    const LayoutRow& list = *FindControl(layout, "lstHistory");
    const LayoutRow& replayRow = *FindControl(layout, "cmdReplay");
    const LayoutRow& copyRow = *FindControl(layout, "cmdCopy");
    setObjectName(QString::fromStdString(layout.name));
    setWindowTitle(Q(layout.title));
    lstHistory = new QUndoView(&stack, this);
    lstHistory->setObjectName(QString::fromStdString(list.name));
    lstHistory->setEmptyLabel(QStringLiteral("はじめ"));
    lstHistory->setAccessibleName(Q(SpokenText(layout, list)));
    lstHistory->setToolTip(QStringLiteral("行をクリックすると、その時の図形と画面に戻ります"));
    auto* replay = new QPushButton(Q(replayRow.caption), this);
    replay->setObjectName(QString::fromStdString(replayRow.name));
    replay->setToolTip(
        QStringLiteral("はじめから順に、速さに合わせてやり直します（Escで止まります）"));
    auto* copy = new QPushButton(Q(copyRow.caption), this);
    copy->setObjectName(QString::fromStdString(copyRow.name));
    copy->setToolTip(QStringLiteral("履歴の行をクリップボードにコピーします"));
    connect(replay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    auto* close = new QAction(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("actCloseHistory"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, [this] { hide(); });

    // Laid out in twips beside the main window, so that it follows the zoom as every window does.
    const QRect window = QRectOf(layout.twips);
    SetTwipsWindow(this, window.size(), window.topLeft());
    SetTwipsGeometry(lstHistory, QRectOf(list.twips));
    SetTwipsGeometry(replay, QRectOf(replayRow.twips));
    SetTwipsGeometry(copy, QRectOf(copyRow.twips));
}

void HistoryWindow::cmdReplay_Click()
{
    if (DrawingInProgress::Active() || ModalDialogOpen()) return;
    ReplayHistory(stack_);
}

void HistoryWindow::cmdCopy_Click()
{
    QApplication::clipboard()->setText(HistoryRows(stack_).join(QLatin1Char('\n')) +
                                       QLatin1Char('\n'));
}

void HistoryWindow::PlaceBeside(QRect content, QRect available)
{
    // The frame's own size once shown; before that the window's.
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    placedAt_ = BesidePlace(content, outer, available);
    move(placedAt_);
}

void HistoryWindow::FollowBeside(QRect content, QRect available)
{
    if (isVisible() && pos() == placedAt_) PlaceBeside(content, available);
}
