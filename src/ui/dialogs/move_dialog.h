#pragma once

#include "ui/dialogs/dialog_result.h"
#include "ui/dialogs/modal_form.h"

#include <cstdint>
#include <vector>

// The dialogs of the 点や直線を決めて移動 menu: a column of boxes, each for one stored value,
// with ＯＫ and キャンセル. Created once; every opening shows the stored values with the
// number-to-text rule. Enter moves to the next box and from the last to ＯＫ, Esc to キャンセル.
// ＯＫ reads the boxes leniently, and stores them and closes with OK only when the move accepts
// them; otherwise the move's message has been shown and the dialog stays open, nothing stored.
class MoveDialog : public ModalForm {
public:
    // One box: its object name, its caption (the label's text and the box's accessible name),
    // the stored value it shows and sets (a number, or a count rounded as the steps' counts
    // are), and the point it belongs to (0, 1, …; -1 for none), whose boxes are x, y and
    // optionally z in this order.
    struct Box {
        const char* name;
        const char* caption;
        float* value;
        int16_t* count;
        int point;
    };

    DialogResult Tag = DialogResult::Cancel;

    void cmdOK_Click();
    void cmdCancel_Click();
    // A point picked on the coordinate area: goes into the point whose box has the focus (z 0),
    // and the focus moves to the next point or to ＯＫ. False, nothing changed, when the focus
    // is in no point's box.
    bool PickPoint(float x, float y);

protected:
    MoveDialog(const char* name, const QString& caption, std::vector<Box> boxes, QWidget* parent);

    // The move's refusals for the values read from the boxes, in box order (a count as its
    // rounded value): false after the move's message.
    virtual bool Accept(const std::vector<float>& values) = 0;

    void CloseAsCancel() override { cmdCancel_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    std::vector<float> ReadBoxes() const;
    // The first box of point p, or nullptr.
    QLineEdit* FirstBoxOf(int p) const;

    std::vector<Box> boxes_;
    std::vector<QLineEdit*> edits_;
    QPushButton* ok_ = nullptr;
};
