#include "ui/dialogs/modal_form.h"

#include "ui/dialogs/dialog_keys.h"
#include "widgets/choice_list.h"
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

void ModalForm::AddControl(FormControl kind, const char* name, const char* caption, QRect twips,
                           const char* spoken, std::function<void()> handler, QLineEdit** keep)
{
    const QString text = QString::fromUtf8(caption);
    switch (kind) {
    case FormControl::Label:
    case FormControl::CentredLabel: {
        QLabel* l = AddLabel(name, text, twips);
        if (kind == FormControl::CentredLabel) l->setAlignment(kCentredCaption);
        if (spoken) l->setAccessibleName(QString::fromUtf8(spoken));
        return;
    }
    case FormControl::Box: {
        QLineEdit* box = AddTextBox(name, text, twips, QString::fromUtf8(spoken));
        if (keep) *keep = box;
        return;
    }
    case FormControl::Button: {
        QPushButton* b = AddButton(name, text, twips);
        if (handler) connect(b, &QPushButton::clicked, this, std::move(handler));
        return;
    }
    case FormControl::Option: {
        QRadioButton* o = AddOption(name, text, twips);
        if (handler) OnChosen(o, std::move(handler));
        return;
    }
    case FormControl::List: {
        auto* list = Place(new ChoiceList(this), name, twips, QString::fromUtf8(spoken));
        if (handler) list->SetOnChoose([handler = std::move(handler)](int) { handler(); });
        return;
    }
    }
}

void ModalForm::SetBoxKeys(const char* box, const char* enter, const char* escape,
                           std::function<void()> beforeEnter) const
{
    auto* b = Control<QLineEdit>(box);
    SelectAllOnFocus(b);
    if (escape) EscapeMovesTo(b, Control(escape));
    if (!enter) return;
    QWidget* target = Control(enter);
    if (!beforeEnter) {
        EnterMovesTo(b, target);
        return;
    }
    OnEnter(b, [target, beforeEnter = std::move(beforeEnter)] {
        beforeEnter();
        target->setFocus(Qt::OtherFocusReason);
    });
}

void ModalForm::SetTabOrder(std::span<const char* const> names) const
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* w = Control(name);
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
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
