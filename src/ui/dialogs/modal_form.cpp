/*
 * Builds modal windows from layout rows and gives the dialogs derived from it the same keyboard
 * and focus behaviour. BuildControls and AddControls pass each row to AddControl, which makes the
 * widget, connects its handler and hands back the pointer of a text box. Tab order, box keys and
 * start state then find the widgets by object name, so the controls must exist first. Closing goes
 * through reject to the CloseAsCancel of the form.
 */
#include "ui/dialogs/modal_form.h"

#include "ui/dialogs/dialog_keys.h"
#include "ui/dialogs/qt_layout.h"
#include "widgets/choice_list.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/option_group.h"
#include "widgets/place.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

// CustomizeWindowHint turns off the default window hints, so only the title asked for beside it
// remains.
ModalForm::ModalForm(const char* name, const QString& caption, QRect twipsGeometry, QWidget* parent)
    : HandsKeysBack<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    SetTwipsWindow(this, twipsGeometry.size(), twipsGeometry.topLeft());
}

ModalForm::ModalForm(const WindowLayout& layout, QWidget* parent)
    : ModalForm(layout.name.c_str(), Q(layout.title), QRectOf(layout.twips), parent)
{
    if (layout.background != kNoColour) SetBackground(this, QColourOf(layout.background));
}

// Does not call QDialog::reject, so the window stays open unless CloseAsCancel hides it.
void ModalForm::reject() { CloseAsCancel(); }

void ModalForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // QDialog would turn Escape into reject, and so into a cancel; accepting the key here stops
    // that.
    case Qt::Key_Escape: event->accept(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button and nothing else: no default button closes the
        // dialog from an option button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        // Accepted even when no button has the focus, so the key does not travel on to the parent.
        event->accept();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

bool ModalForm::focusNextPrevChild(bool next)
{
    // Has to come before the base call, which picks the next widget from the state this leaves.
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
        // Takes the child that holds the focus at the first opening. The QPointer turns null if
        // that widget is deleted, and later openings then leave the focus alone.
        firstFocus_ = focusWidget();
        return;
    }
    if (!firstFocus_ || !firstFocus_->isEnabled()) return;
    // The Tab reason matters: QLineEdit selects its whole text for it, but not for
    // OtherFocusReason.
    firstFocus_->setFocus(Qt::TabFocusReason);
}

QPushButton* ModalForm::AddButton(const char* name, const QString& caption, QRect twips)
{
    auto* b = Place(new QPushButton(caption, this), name, twips, caption);
    // A QPushButton inside a QDialog is an auto-default button unless told otherwise, and could
    // then be pressed by Enter from elsewhere.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* ModalForm::AddTextBox(const char* name, const QString& text, QRect twips,
                                 const QString& description)
{
    auto* box = new QLineEdit(this);
    // A wire or command read from a file has no length limit; the box must not cut it.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Set after the limit is raised, because QLineEdit cuts a text that exceeds the limit in force
    // at that moment.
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

// Turns one row into a widget owned by the dialog. Only a text box writes to keep, and an empty
// handler connects nothing. The kinds that return early make no widget, so a handler or box bound
// to such a row has no effect.
void ModalForm::AddControl(const LayoutRow& r, const QString& spoken, std::function<void()> handler,
                           QLineEdit** keep)
{
    const char* name = r.name.c_str();
    const QString text = Q(r.caption);
    const QRect twips = QRectOf(r.twips);
    QWidget* made = nullptr;
    switch (r.kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel: {
        QLabel* l = AddLabel(name, text, twips);
        if (r.kind == ControlKind::CentredLabel) l->setAlignment(kCentredCaption);
        // AddLabel has used the caption as the spoken name; this replaces it with the one given.
        l->setAccessibleName(spoken);
        made = l;
        break;
    }
    case ControlKind::ClickLabel:
    case ControlKind::CentredClickLabel: {
        auto* l = Place(new ClickableLabel(text, this), name, twips, spoken);
        if (handler) l->SetOnClick(std::move(handler));
        if (r.kind == ControlKind::CentredClickLabel) l->setAlignment(kCentredCaption);
        made = l;
        break;
    }
    case ControlKind::TextBox: {
        QLineEdit* box = AddTextBox(name, text, twips, spoken);
        if (keep) *keep = box;
        made = box;
        break;
    }
    case ControlKind::TextView: made = Place(new QPlainTextEdit(this), name, twips, spoken); break;
    case ControlKind::Button: {
        QPushButton* b = AddButton(name, text, twips);
        if (handler) connect(b, &QPushButton::clicked, this, std::move(handler));
        made = b;
        break;
    }
    case ControlKind::Option: {
        QRadioButton* o = AddOption(name, text, twips);
        if (handler) OnChosen(o, std::move(handler));
        made = o;
        break;
    }
    case ControlKind::List: {
        auto* list = Place(new ChoiceList(this), name, twips, spoken);
        // Row handlers take no argument, so the index of the choice is dropped here.
        if (handler) list->SetOnChoose([handler = std::move(handler)](int) { handler(); });
        made = list;
        break;
    }
    // The file browser and the main window make these themselves.
    case ControlKind::FieldLabel:
    case ControlKind::DropDown:
    case ControlKind::Frame:
    case ControlKind::ScrollBar:
    case ControlKind::Picture:
    case ControlKind::Image: return;
    }
    // A foreground counts only together with a background; a row that states the text colour alone
    // keeps the palette it has.
    if (r.background != kNoColour)
        SetBackground(made, QColourOf(r.background),
                      r.foreground != kNoColour ? QColourOf(r.foreground) : QColor());
}

LayoutRow ModalForm::TableRow(ControlKind kind, const char* name, const char* caption, QRect twips)
{
    LayoutRow r;
    r.kind = kind;
    r.name = name;
    r.caption = U(QString::fromUtf8(caption));
    r.twips = {twips.x(), twips.y(), twips.width(), twips.height()};
    return r;
}

void ModalForm::ExpectControl(const WindowLayout& layout, const char* name)
{
    if (!FindControl(layout, name))
        qFatal("%s binds %s, a control its layout has not", layout.name.c_str(), name);
}

// Sets up focus selection, Escape and Enter for one box, each only if the row asks for it. The box
// and its targets are found by name, so they must have been made already.
void ModalForm::SetBoxKeys(const KeyRow& k, std::function<void()> beforeEnter) const
{
    auto* b = Control<QLineEdit>(k.box.c_str());
    if (!b) return;
    if (k.selectsAll) SelectAllOnFocus(b);
    if (!k.escape.empty()) EscapeMovesTo(b, Control(k.escape.c_str()));
    // Without a target for Enter, beforeEnter is dropped too and will not run.
    if (k.enter.empty()) return;
    QWidget* target = Control(k.enter.c_str());
    // An empty enterWhenEmpty means that an empty box moves on to the same control as a filled
    // one.
    QWidget* whenEmpty = k.enterWhenEmpty.empty() ? target : Control(k.enterWhenEmpty.c_str());
    if (!beforeEnter && whenEmpty == target) {
        EnterMovesTo(b, target);
        return;
    }
    // beforeEnter runs first and may change the text, so whether the box is empty is tested only
    // after it.
    OnEnter(b, [b, target, whenEmpty, beforeEnter = std::move(beforeEnter)] {
        if (beforeEnter) beforeEnter();
        (b->text().isEmpty() ? whenEmpty : target)->setFocus(Qt::OtherFocusReason);
    });
}

void ModalForm::SetTabOrder(std::span<const char* const> names) const
{
    // Links neighbours in pairs: the names a, b, c give a to b, then b to c. A name without a
    // widget yields nullptr, which ends the chain there, and the next widget starts a new one.
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* w = Control(name);
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void ModalForm::SetTabOrder(const std::vector<std::string>& names) const
{
    QWidget* previous = nullptr;
    for (const std::string& name : names) {
        QWidget* w = Control(name.c_str());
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
    // An invalid colour, the default argument, leaves the text colour as it was.
    if (text.isValid()) p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    // A plain child widget does not paint its Window colour by itself; without this the new
    // background would not show.
    w->setAutoFillBackground(true);
}

// BuildControls calls this last, when handlers are connected and boxes kept. Rows for which the
// form has no widget are skipped.
void ModalForm::ShowStartState(const WindowLayout& layout) const
{
    for (const LayoutRow& r : layout.controls) {
        auto* w = findChild<QWidget*>(QString::fromStdString(r.name));
        if (!w) continue;
        if (r.startDisabled) w->setEnabled(false);
        if (auto* option = qobject_cast<QRadioButton*>(w); option && r.startChecked)
            option->setChecked(true);
    }
    // The focus comes after the loop, once it is settled which controls are disabled.
    if (!layout.firstFocus.empty())
        if (auto* w = findChild<QWidget*>(QString::fromStdString(layout.firstFocus))) w->setFocus();
}
