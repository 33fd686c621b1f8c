#include "ui/dialogs/move_dialog.h"

#include "desktop_platform/qt_text.h"
#include "geometry/transform.h"
#include "program/forms.h"
#include "ui/dialogs/dialog_keys.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <numeric>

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
    if (!column_.empty()) column_.front()->setFocus();
}

void MoveDialog::showEvent(QShowEvent* event)
{
    // Until a button closes it: an opening ended any other way applies nothing.
    Tag = DialogResult::Cancel;
    const std::vector<std::u16string> texts = LessonMoveFormStart(kind_);
    for (size_t i = 0; i < edits_.size() && i < texts.size(); ++i) edits_[i]->setText(Q(texts[i]));
    ModalForm::showEvent(event);
}

void MoveDialog::cmdOK_Click()
{
    std::vector<std::u16string> texts;
    for (const QLineEdit* box : edits_) texts.push_back(U(box->text()));
    const LessonMoveRun run = ReadLessonMoveForm(kind_, texts);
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

bool MoveDialog::PickPoint(float x, float y)
{
    const QWidget* focused = focusWidget();
    if (!focused) return false;
    const std::optional<LessonMovePick> pick =
        PickIntoLessonMoveForm(kind_, focused->objectName().toStdString(), x, y);
    if (!pick) return false;
    for (const auto& [name, text] : pick->texts) Control<QLineEdit>(name.c_str())->setText(Q(text));
    Control(pick->focus.c_str())->setFocus(Qt::OtherFocusReason);
    return true;
}
