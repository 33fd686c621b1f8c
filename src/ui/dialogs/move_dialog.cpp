#include "ui/dialogs/move_dialog.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <numeric>

namespace {

QString CountText(int16_t count) { return Q(FormatNumber(static_cast<float>(count))); }

} // namespace

MoveDialog::MoveDialog(LessonMove move, QWidget* parent)
    : ModalForm(MoveDialogWindowLayout(move), parent),
      kind_(move),
      layout_(MoveDialogLayoutOf(move)),
      result_(StoredLessonMove(move))
{
    static const FormHandler<MoveDialog> handlers[] = {
        {"cmdOK", &MoveDialog::cmdOK_Click},
        {"cmdCancel", &MoveDialog::cmdCancel_Click},
    };
    BuildControls<MoveDialog>(*this, MoveDialogWindowLayout(move), handlers);
    const std::vector<MoveBox>& boxes = layout_.boxes;
    rowOf_.resize(boxes.size());
    std::iota(rowOf_.begin(), rowOf_.end(), size_t{0});
    std::sort(rowOf_.begin(), rowOf_.end(),
              [&boxes](size_t a, size_t b) { return boxes[a].line < boxes[b].line; });
    for (const MoveBox& b : boxes) edits_.push_back(Control<QLineEdit>(b.name.c_str()));
    for (size_t row : rowOf_) column_.push_back(edits_[row]);
    for (QLineEdit* box : column_) KeepOnOneLine(box);
    ok_ = Control<QPushButton>("cmdOK");
    if (!column_.empty()) column_.front()->setFocus();
}

void MoveDialog::showEvent(QShowEvent* event)
{
    // Until a button closes it: an opening ended any other way applies nothing.
    Tag = DialogResult::Cancel;
    const std::vector<float> stored = LessonMoveBoxValues(StoredLessonMove(kind_));
    for (size_t i = 0; i < layout_.boxes.size() && i < stored.size(); ++i) {
        const MoveBox& b = layout_.boxes[i];
        edits_[i]->setText(b.count ? CountText(static_cast<int16_t>(stored[i]))
                                   : Q(FormatNumber(stored[i])));
    }
    ModalForm::showEvent(event);
}

std::vector<float> MoveDialog::ReadBoxes() const
{
    std::vector<float> values;
    for (size_t i = 0; i < layout_.boxes.size(); ++i) {
        const QString text = edits_[i]->text();
        values.push_back(layout_.boxes[i].count
                             ? static_cast<float>(RoundCount(ReadNumber(V(text))))
                             : ReadSingle(V(text)));
    }
    return values;
}

void MoveDialog::cmdOK_Click()
{
    const LessonMoveRun run = LessonMoveOf(kind_, ReadBoxes());
    if (!AcceptMove(run.move)) {
        // The user was told what is wrong; typing goes to the first box again.
        if (!column_.empty()) column_.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    result_ = run;
    Tag = DialogResult::OK;
    hide();
}

void MoveDialog::cmdCancel_Click()
{
    Tag = DialogResult::Cancel;
    hide();
}

QLineEdit* MoveDialog::FirstBoxOf(int p) const
{
    for (size_t i = 0; i < column_.size(); ++i)
        if (layout_.boxes[rowOf_[i]].point == p) return column_[i];
    return nullptr;
}

bool MoveDialog::PickPoint(float x, float y)
{
    int point = -1;
    for (size_t i = 0; i < column_.size(); ++i)
        if (column_[i] == focusWidget()) point = layout_.boxes[rowOf_[i]].point;
    if (point < 0) return false;
    const float coordinates[3] = {x, y, 0.0f};
    int k = 0;
    for (size_t i = 0; i < column_.size() && k < 3; ++i)
        if (layout_.boxes[rowOf_[i]].point == point)
            column_[i]->setText(Q(FormatNumber(coordinates[k++])));
    QLineEdit* next = FirstBoxOf(point + 1);
    if (next) next->setFocus(Qt::OtherFocusReason);
    else ok_->setFocus(Qt::OtherFocusReason);
    return true;
}
