#include "ui/dialogs/modal_form.h"

#include "widgets/modal.h"
#include "widgets/option_group.h"
#include "widgets/place.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

ModalForm::ModalForm(const char* name, const QString& caption, QRect twipsGeometry, QWidget* parent)
    : HandsKeysBack<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    SetTwipsWindow(this, twipsGeometry.size(), twipsGeometry.topLeft());
}

void ModalForm::reject() { CloseAsCancel(); }

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: event->accept(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button and nothing else: no default button closes the
        // dialog from an option button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

bool ModalForm::focusNextPrevChild(bool next)
{
    TabToChosenOptions(this);
    return QDialog::focusNextPrevChild(next);
}

void ModalForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Texts and choices persist between openings, but typing goes to the first box again; the
    // box selects its text as it takes the focus.
    if (!shownBefore_) {
        shownBefore_ = true;
        firstFocus_ = focusWidget();
        return;
    }
    if (!firstFocus_ || !firstFocus_->isEnabled()) return;
    firstFocus_->setFocus(Qt::TabFocusReason);
}

QPushButton* ModalForm::AddButton(const char* name, const QString& caption, QRect twips)
{
    auto* b = Place(new QPushButton(caption, this), name, twips, caption);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* ModalForm::AddTextBox(const char* name, const QString& text, QRect twips,
                                 const QString& description)
{
    auto* box = new QLineEdit(this);
    // A wire or command read from a file has no length limit; the box must not cut it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(text);
    return Place(box, name, twips, description);
}

QLabel* ModalForm::AddLabel(const char* name, const QString& caption, QRect twips)
{
    auto* label = Place(new QLabel(caption, this), name, twips, caption);
    label->setAlignment(kCaptionAlignment);
    return label;
}

QRadioButton* ModalForm::AddOption(const char* name, const QString& caption, QRect twips)
{
    return Place(new QRadioButton(caption, this), name, twips, caption);
}

void ModalForm::SetTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void ModalForm::SetBackground(QWidget* w, QColor colour, QColor text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    if (text.isValid()) p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
