/*
 * Turns clicks and keys into single calls of the choice action. Each handler notes the state, lets
 * QListWidget move the selection with inUserAction_ set, then compares and calls Choose. The flag
 * is cleared before Choose, so InUserAction() is false by the time the action runs.
 */
#include "widgets/choice_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Replacing a deselect or toggle with a fresh selection keeps the entry chosen.
    if (index.isValid() && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

void ChoiceList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    const bool noneSelected = selectedItems().isEmpty();
    inUserAction_ = true;
    const bool step = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (step && noneSelected && count() > 0 && event->modifiers() == Qt::NoModifier) {
        setCurrentRow(0);
        event->accept();
    } else {
        QListWidget::keyPressEvent(event);
    }
    inUserAction_ = false;
    const bool nowSelected = !selectedItems().isEmpty();
    // noneSelected covers the first Down with row 0 current but unselected: the row stays 0, yet
    // it is a choice.
    if (currentRow() >= 0 && nowSelected && (currentRow() != before || noneSelected)) Choose();
}

void ChoiceList::mousePressEvent(QMouseEvent* event)
{
    // Must be read before the base handler moves the current row.
    rowAtPress_ = currentRow();
    pressed_ = indexAt(event->position().toPoint());
    inUserAction_ = true;
    QListWidget::mousePressEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event)
{
    const bool onPressedEntry =
        pressed_.isValid() && indexAt(event->position().toPoint()) == pressed_;
    QListWidget::mouseReleaseEvent(event);
    const bool wasPressed = inUserAction_;
    inUserAction_ = false;
    pressed_ = QPersistentModelIndex();
    // A press on row 2 released on row 4 counts if the current row changed; a release without a
    // press does not.
    if (wasPressed && currentRow() >= 0 && (onPressedEntry || currentRow() != rowAtPress_))
        Choose();
}

void ChoiceList::Choose()
{
    if (onChoose_) onChoose_(currentRow());
}
