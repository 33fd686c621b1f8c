/*
 * Asks for the values of one lesson move, previews it while the dialog is open and keeps the
 * accepted move in result_. Texts travel in the order of layout_.boxes, whereas Enter steps
 * through column_, the same boxes sorted by line. showEvent reloads the form and begins the
 * preview, changes to the boxes redraw it, and hideEvent ends it. Tag tells how the dialog closed,
 * and result_ changes only when OK is accepted.
 */
#include "ui/dialogs/move_dialog.h"

#include "desktop_platform/qt_text.h"
#include "program/forms.h"
#include "program/move_preview_form.h"
#include "ui/dialogs/dialog_keys.h"
#include "view/display_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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
    // byDim_ keeps pointers to the layout's rows, so that layout has to outlive the dialog.
    for (const LayoutRow& r : MoveDialogWindowLayout(move).controls)
        if (r.onlyInDim != 0) byDim_.emplace_back(Control(r.name.c_str()), &r);
    // Null when the layout has no direction options, so clockwise_ is tested before each use of
    // the pair.
    clockwise_ = Control<QRadioButton>("optClockwise");
    counterClockwise_ = Control<QRadioButton>("optCounterClockwise");
    // Enter passes over the boxes the display mode hides.
    for (size_t i = 0; i < column_.size(); ++i) {
        // Looks for the next box at each press, since showEvent may hide others next time. With
        // the second of three boxes hidden, Enter goes from the first to the third and then to
        // cmdOK.
        OnEnter(column_[i], [this, i] {
            QWidget* next = nullptr;
            for (size_t j = i + 1; j < column_.size() && !next; ++j)
                if (!column_[j]->isHidden()) next = column_[j];
            (next ? next : Control("cmdOK"))->setFocus(Qt::OtherFocusReason);
        });
    }
    if (!column_.empty()) column_.front()->setFocus();
    for (QLineEdit* box : edits_)
        connect(box, &QLineEdit::textChanged, this, &MoveDialog::ShowPreview);
    // One connection covers both directions, as the signal fires when the option is switched on
    // and when it is switched off.
    if (clockwise_) connect(clockwise_, &QRadioButton::toggled, this, &MoveDialog::ShowPreview);
}

std::vector<std::u16string> MoveDialog::Texts() const
{
    std::vector<std::u16string> texts;
    for (const QLineEdit* box : edits_) texts.push_back(U(box->text()));
    return texts;
}

void MoveDialog::ShowPreview()
{
    // showEvent fills the boxes before it begins the preview, and each setText can signal a
    // change; this test keeps a half-filled form from being drawn.
    if (MovePreviewOpen()) ShowMovePreview(kind_, Texts(), clockwise_ && clockwise_->isChecked());
}

void MoveDialog::showEvent(QShowEvent* event)
{
    // Until a button closes it: an opening ended any other way applies nothing.
    Tag = DialogResult::Cancel;
    const std::vector<std::u16string> texts = LessonMoveFormStart(kind_);
    for (size_t i = 0; i < edits_.size() && i < texts.size(); ++i) edits_[i]->setText(Q(texts[i]));
    for (const auto& [widget, row] : byDim_) widget->setHidden(!ShownInDim(*row, gDim));
    if (clockwise_) (LessonMoveFormClockwise() ? clockwise_ : counterClockwise_)->setChecked(true);
    // Forgets the point of an earlier opening, so DragPoint does nothing until a new pick.
    pickedBox_.clear();
    BeginMovePreview();
    ShowPreview();
    ModalForm::showEvent(event);
}

void MoveDialog::hideEvent(QHideEvent* event)
{
    // Before the caller runs the move: it draws on the picture as the dialog found it.
    EndMovePreview();
    ModalForm::hideEvent(event);
}

void MoveDialog::cmdOK_Click()
{
    const LessonMoveFormAnswer answer =
        AcceptLessonMoveForm(kind_, Texts(), clockwise_ && clockwise_->isChecked());
    // On a refusal the dialog stays open, with Tag still Cancel and result_ untouched.
    if (!answer.run) {
        // The user was told what is wrong; typing goes to the box the core named.
        if (QWidget* box = Control(answer.focus.c_str())) box->setFocus(Qt::OtherFocusReason);
        return;
    }
    result_ = *answer.run;
    Tag = DialogResult::OK;
    hide();
}

void MoveDialog::cmdCancel_Click()
{
    Tag = DialogResult::Cancel;
    hide();
}

// Returns false, changing nothing, when no control has the focus or the core has no use for the
// point there. One pick can fill several boxes.
bool MoveDialog::PickPoint(float x, float y)
{
    const QWidget* focused = focusWidget();
    if (!focused) return false;
    const std::optional<LessonMovePick> pick =
        PickIntoLessonMoveForm(kind_, focused->objectName().toStdString(), x, y);
    if (!pick) return false;
    // Remembered before the focus moves on, so that a drag keeps rewriting the point just picked
    // and not the next one.
    pickedBox_ = focused->objectName().toStdString();
    for (const auto& [name, text] : pick->texts) Control<QLineEdit>(name.c_str())->setText(Q(text));
    Control(pick->focus.c_str())->setFocus(Qt::OtherFocusReason);
    return true;
}

// Unlike PickPoint it leaves the focus where it is, since it runs again as the point moves.
bool MoveDialog::DragPoint(float x, float y)
{
    if (!MovePreviewOpen() || pickedBox_.empty()) return false;
    const std::optional<LessonMovePick> pick = PickIntoLessonMoveForm(kind_, pickedBox_, x, y);
    if (!pick) return false;
    for (const auto& [name, text] : pick->texts) Control<QLineEdit>(name.c_str())->setText(Q(text));
    return true;
}
