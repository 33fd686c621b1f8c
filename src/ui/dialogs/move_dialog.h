#pragma once

#include "layout/move_dialog_table.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

#include <string>
#include <utility>
#include <vector>

class QRadioButton;

// A dialog of the 点や直線を決めて移動 menu, laid out from its row of the table: a column of
// boxes, each for one stored value, with ＯＫ and キャンセル. Created once; every opening shows the
// stored values as the core writes them, and the controls of the display mode now (in 2D no z and
// no axis; 点を中心に回転 with 反時計回り / 時計回り). Enter moves to the next shown box and from the
// last to ＯＫ, Esc to キャンセル. ＯＫ reads the boxes through the core into the move they make and
// closes with OK, the move in Result(), only when nothing is refused; otherwise the core's message
// has been shown, the focus is in the box it names and the dialog stays open. The dialog stores
// nothing: its caller stores what it runs. With 動かす前に見る on, the coordinate area shows what
// the boxes would give from the opening until the dialog hides (program/move_preview_form.h).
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
    // The mouse dragged on from a pick, with 動かす前に見る on: the point picked last follows it,
    // the focus staying where the pick put it. False, nothing changed, otherwise.
    bool DragPoint(float x, float y);

protected:
    void CloseAsCancel() override { cmdCancel_Click(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The boxes' texts in the table's order.
    std::vector<std::u16string> Texts() const;
    // The preview follows the boxes and the direction.
    void ShowPreview();

    LessonMove kind_;
    const MoveDialogLayout& layout_;
    LessonMoveRun result_;
    // The box of each of the table's rows, and the boxes from the top of the column.
    std::vector<QLineEdit*> edits_;
    std::vector<QLineEdit*> column_;
    // The table's row of each box of the column.
    std::vector<size_t> rowOf_;
    // Each control of the layout shown in one display mode only, with its row.
    std::vector<std::pair<QWidget*, const LayoutRow*>> byDim_;
    // 時計回り of 点を中心に回転 (2D only), or nullptr.
    QRadioButton* clockwise_ = nullptr;
    QRadioButton* counterClockwise_ = nullptr;
    // The box that had the focus at the last pick, whose point a drag moves.
    std::string pickedBox_;
};
