#include "ui/dialogs/move_dialog.h"

#include "desktop_platform/qt_text.h"
#include "number/number_text.h"
#include "ui/dialogs/dialog_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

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

MoveDialog::MoveDialog(const char* name, const QString& caption, std::vector<Box> boxes,
                       QWidget* parent)
    : ModalForm(name, caption, Geometry(boxes.size()), parent),
      boxes_(std::move(boxes))
{
    int top = kTop;
    for (const Box& b : boxes_) {
        const QString text = QString::fromUtf8(b.caption);
        const QByteArray label = QByteArray("lbl") + QByteArray(b.name).mid(3);
        AddLabel(label.constData(), text, kLabel.translated(0, top));
        edits_.push_back(AddTextBox(b.name, QString(), kBox.translated(0, top), text));
        top += kRow;
    }
    ok_ = AddButton("cmdOK", QStringLiteral("ＯＫ"), kOK);
    auto* cancel = AddButton("cmdCancel", QStringLiteral("キャンセル"), kCancel);
    QWidget* previous = nullptr;
    for (size_t i = 0; i < edits_.size(); ++i) {
        QLineEdit* box = edits_[i];
        SelectAllOnFocus(box);
        KeepOnOneLine(box);
        EnterMovesTo(box, i + 1 < edits_.size() ? static_cast<QWidget*>(edits_[i + 1]) : ok_);
        EscapeMovesTo(box, cancel);
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }
    if (previous) QWidget::setTabOrder(previous, ok_);
    QWidget::setTabOrder(ok_, cancel);
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    if (!edits_.empty()) edits_.front()->setFocus();
}

void MoveDialog::showEvent(QShowEvent* event)
{
    // Until a button closes it: an opening ended any other way applies nothing.
    Tag = DialogResult::Cancel;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Box& b = boxes_[i];
        edits_[i]->setText(b.count ? CountText(*b.count) : Q(FormatNumber(*b.value)));
    }
    ModalForm::showEvent(event);
}

std::vector<float> MoveDialog::ReadBoxes() const
{
    std::vector<float> values;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const QString text = edits_[i]->text();
        values.push_back(boxes_[i].count ? static_cast<float>(RoundCount(ReadNumber(V(text))))
                                         : ReadSingle(V(text)));
    }
    return values;
}

void MoveDialog::cmdOK_Click()
{
    const std::vector<float> values = ReadBoxes();
    if (!Accept(values)) {
        // The user was told what is wrong; typing goes to the first box again.
        if (!edits_.empty()) edits_.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Box& b = boxes_[i];
        if (b.count) *b.count = static_cast<int16_t>(values[i]);
        else *b.value = values[i];
    }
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
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].point == p) return edits_[i];
    return nullptr;
}

bool MoveDialog::PickPoint(float x, float y)
{
    int point = -1;
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (edits_[i] == focusWidget()) point = boxes_[i].point;
    if (point < 0) return false;
    const float coordinates[3] = {x, y, 0.0f};
    int k = 0;
    for (size_t i = 0; i < boxes_.size() && k < 3; ++i)
        if (boxes_[i].point == point) edits_[i]->setText(Q(FormatNumber(coordinates[k++])));
    QLineEdit* next = FirstBoxOf(point + 1);
    if (next) next->setFocus(Qt::OtherFocusReason);
    else ok_->setFocus(Qt::OtherFocusReason);
    return true;
}
