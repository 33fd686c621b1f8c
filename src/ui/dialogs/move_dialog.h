#pragma once

#include "layout/move_dialog_table.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

#include <vector>

// A dialog of the 点や直線を決めて移動 menu, laid out from its row of the table: a column of
// boxes, each for one stored value, with ＯＫ and キャンセル. Created once; every opening shows the
// stored values with the number-to-text rule. Enter moves to the next box and from the last to
// ＯＫ, Esc to キャンセル. ＯＫ reads the boxes leniently into the move they make and closes with OK,
// the move in Result(), only when the move is not refused; otherwise the move's message has been
// shown and the dialog stays open. The dialog stores nothing: its caller stores what it runs.
class MoveDialog : public ModalForm {
public:
    explicit MoveDialog(LessonMove move, QWidget* parent = nullptr);

    DialogResult Tag = DialogResult::Cancel;

    void cmdOK_Click();
    void cmdCancel_Click();
    // The move and count of the last ＯＫ.
    const LessonMoveRun& Result() const { return result_; }
    // A point picked on the coordinate area: goes into the point whose box has the focus (z 0),
    // and the focus moves to the next point or to ＯＫ. False, nothing changed, when the focus
    // is in no point's box.
    bool PickPoint(float x, float y);

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    LessonMove kind_;
    const MoveDialogLayout& layout_;
    LessonMoveRun result_;
    // The box of each of the table's rows, and the boxes from the top of the column.
    std::vector<QLineEdit*> edits_;
    std::vector<QLineEdit*> column_;
    // The table's row of each box of the column.
    std::vector<size_t> rowOf_;
};
