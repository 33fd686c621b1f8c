#pragma once

#include <QListWidget>

#include <functional>

// A single-selection list that always keeps one entry chosen once one is: Ctrl+click does not
// clear it. A click on an entry, also on the one already chosen, and a key that moves to another
// entry each run SetOnChoose's action once; the first Down or Up while nothing is selected
// chooses the first entry, not the one after the entry the focus marked without selecting.
class ChoiceList : public QListWidget {
public:
    explicit ChoiceList(QWidget* parent = nullptr);

    void SetOnChoose(std::function<void(int row)> action) { onChoose_ = std::move(action); }
    // True while a click or key of the user is being handled, so that a handler of
    // currentRowChanged can leave the choice to SetOnChoose's action.
    bool InUserAction() const { return inUserAction_; }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Choose();

    std::function<void(int row)> onChoose_;
    bool inUserAction_ = false;
    int rowAtPress_ = -1;
    QPersistentModelIndex pressed_;
};
