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

// The column of boxes, in twips: one row every 480, the label left of its box.
constexpr int kTop = 120;
constexpr int kRow = 480;
constexpr QRect kLabel(120, 75, 1095, 255); // top relative to the row
constexpr QRect kBox(1320, 0, 1335, 405);
constexpr QRect kOK(2880, 120, 1335, 495);
constexpr QRect kCancel(2880, 720, 1335, 495);
constexpr int kWidth = 4335;

QRect Geometry(size_t rows)
{
    const int height =
        std::max(kTop + static_cast<int>(rows) * kRow + 60, kCancel.bottom() + 1 + 240);
    return QRect(100, 1000, kWidth, height);
}

QString CountText(int16_t count) { return Q(FormatNumber(static_cast<float>(count))); }

} // namespace

MoveDialog::MoveDialog(LessonMove move, QWidget* parent)
    : MoveDialog(move, MoveDialogLayoutOf(move), parent)
{}

MoveDialog::MoveDialog(LessonMove move, const MoveDialogLayout& layout, QWidget* parent)
    : ModalForm(layout.name.c_str(), Q(layout.title), Geometry(layout.boxes.size()), parent),
      kind_(move),
      layout_(layout),
      result_(StoredLessonMove(move))
{
    const std::vector<MoveBox>& boxes = layout_.boxes;
    rowOf_.resize(boxes.size());
    std::iota(rowOf_.begin(), rowOf_.end(), size_t{0});
    std::sort(rowOf_.begin(), rowOf_.end(),
              [&boxes](size_t a, size_t b) { return boxes[a].line < boxes[b].line; });
    edits_.resize(boxes.size());
    int top = kTop;
    for (size_t row : rowOf_) {
        const MoveBox& b = boxes[row];
        const QString text = Q(b.caption);
        const std::string label = "lbl" + b.name.substr(3);
        AddLabel(label.c_str(), text, kLabel.translated(0, top));
        edits_[row] = AddTextBox(b.name.c_str(), QString(), kBox.translated(0, top), text);
        column_.push_back(edits_[row]);
        top += kRow;
    }
    ok_ = AddButton("cmdOK", QStringLiteral("ＯＫ"), kOK);
    auto* cancel = AddButton("cmdCancel", QStringLiteral("キャンセル"), kCancel);
    QWidget* previous = nullptr;
    for (size_t i = 0; i < column_.size(); ++i) {
        QLineEdit* box = column_[i];
        SelectAllOnFocus(box);
        KeepOnOneLine(box);
        EnterMovesTo(box, i + 1 < column_.size() ? static_cast<QWidget*>(column_[i + 1]) : ok_);
        EscapeMovesTo(box, cancel);
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }
    if (previous) QWidget::setTabOrder(previous, ok_);
    QWidget::setTabOrder(ok_, cancel);
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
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
