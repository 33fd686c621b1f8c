/*
 * Builds a tool window round a QUndoView of the shared stack and keeps it beside the main window.
 * Names, captions and places come from the layout table, and the view follows the stack by itself,
 * so the class holds no rows of its own. PlaceBeside remembers where it put the window, and
 * FollowBeside compares the present position with that before it moves the window again.
 */
#include "ui/main/history_window.h"

#include "desktop_platform/qt_text.h"
#include "layout/form_layouts.h"
#include "program/history.h"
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

QPoint BesidePlace(QRect content, QSize size, QRect available)
{
    const auto rect = [](QRect r) { return LayoutRect{r.x(), r.y(), r.width(), r.height()}; };
    // The argument types pick the overload on LayoutRect and plain numbers, so this does not call
    // itself.
    const LayoutPoint at =
        ::BesidePlace(rect(content), size.width(), size.height(), rect(available));
    return QPoint(at.x, at.y);
}

HistoryWindow::HistoryWindow(QUndoStack& stack, QWidget* parent)
    : HandsKeysBack<QWidget>(parent, Qt::Tool),
      stack_(stack)
{
    const WindowLayout& layout = HistoryWindowLayout();
    // The three names must stand in the layout table, since the results are dereferenced at once.
    const LayoutRow& list = *FindControl(layout, "lstHistory");
    const LayoutRow& replayRow = *FindControl(layout, "cmdReplay");
    const LayoutRow& copyRow = *FindControl(layout, "cmdCopy");
    setObjectName(QString::fromStdString(layout.name));
    setWindowTitle(Q(layout.title));
    lstHistory = new QUndoView(&stack, this);
    lstHistory->setObjectName(QString::fromStdString(list.name));
    lstHistory->setEmptyLabel(Q(kHistoryStartRow));
    lstHistory->setAccessibleName(Q(SpokenText(layout, list)));
    auto* replay = new QPushButton(Q(replayRow.caption), this);
    replay->setObjectName(QString::fromStdString(replayRow.name));
    auto* copy = new QPushButton(Q(copyRow.caption), this);
    copy->setObjectName(QString::fromStdString(copyRow.name));
    connect(replay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    auto* close = new QAction(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("actCloseHistory"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    // A window shortcut fires only for an action that belongs to a widget of the window, so the
    // action is added even though no menu shows it.
    addAction(close);
    connect(close, &QAction::triggered, this, [this] { hide(); });
    // findChild goes by object name, so this has to follow the setObjectName calls above. A tip
    // whose control is not found is passed over.
    for (const LayoutTip& t : HistoryWindowTips())
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(t.control))) w->setToolTip(Q(t.tip));

    // Laid out in twips beside the main window, so that it follows the zoom as every window does.
    const QRect window = QRectOf(layout.twips);
    SetTwipsWindow(this, window.size(), window.topLeft());
    SetTwipsGeometry(lstHistory, QRectOf(list.twips));
    SetTwipsGeometry(replay, QRectOf(replayRow.twips));
    SetTwipsGeometry(copy, QRectOf(copyRow.twips));
}

void HistoryWindow::cmdReplay_Click()
{
    // ReplayHistory tests only for a drawing in progress; the test for an open modal dialog is
    // made here.
    if (DrawingInProgress::Active() || ModalDialogOpen()) return;
    ReplayHistory(stack_);
}

void HistoryWindow::cmdCopy_Click()
{
    // Undone rows are copied as well, because HistoryRows runs to count() and not to index().
    QApplication::clipboard()->setText(Q(RowsText(UList(HistoryRows(stack_)))));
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
    // A hidden window is not moved, and a position other than placedAt_ counts as the user's own
    // choice.
    if (isVisible() && pos() == placedAt_) PlaceBeside(content, available);
}
