#pragma once

#include "desktop_platform/qt_text.h"
#include "layout/window_layout.h"
#include "widgets/modal.h"

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What a form does with a control of its window's layout: what a click on a button or a label,
// the choice of an option or a list's choice runs, found by the control's name.
template <class Form>
struct FormHandler {
    const char* name;
    void (Form::*handler)();
};

// Where a form keeps a box of its window's layout.
template <class Form>
struct FormBox {
    const char* name;
    QLineEdit* Form::*box;
};

// One row of a layout table a form states itself, its handler beside it: what it makes (a label,
// centred label, text box, button, option or list), its control name, its caption (UTF-8: what
// a label, button or option shows, a box's start text), its rectangle in twips, what a screen
// reader speaks when that is not the caption (a box's or a list's name), what a click on a
// button, the choice of an option or a list's choice runs, and where the form keeps a box.
template <class Form>
struct FormRow {
    ControlKind kind;
    const char* name;
    const char* caption;
    QRect twips;
    const char* spoken = nullptr;
    void (Form::*handler)() = nullptr;
    QLineEdit* Form::*box = nullptr;

    static constexpr FormRow Label(const char* name, const char* caption, QRect twips,
                                   const char* spoken = nullptr)
    {
        return {ControlKind::Label, name, caption, twips, spoken};
    }
    static constexpr FormRow CentredLabel(const char* name, const char* caption, QRect twips)
    {
        return {ControlKind::CentredLabel, name, caption, twips};
    }
    static constexpr FormRow Box(const char* name, const char* text, QRect twips,
                                 const char* spoken, QLineEdit* Form::*box)
    {
        return {ControlKind::TextBox, name, text, twips, spoken, nullptr, box};
    }
    static constexpr FormRow Button(const char* name, const char* caption, QRect twips,
                                    void (Form::*handler)())
    {
        return {ControlKind::Button, name, caption, twips, nullptr, handler};
    }
    static constexpr FormRow Option(const char* name, const char* caption, QRect twips,
                                    void (Form::*handler)())
    {
        return {ControlKind::Option, name, caption, twips, nullptr, handler};
    }
    static constexpr FormRow List(const char* name, const char* spoken, QRect twips,
                                  void (Form::*handler)())
    {
        return {ControlKind::List, name, "", twips, spoken, handler};
    }
};

// The keys of a text box in a table a form states itself: the box selects its whole text as it
// takes the focus; Enter runs onEnter, if any, and moves the focus to the control named enter,
// Esc to the one named escape (nullptr: the key is left to the box).
template <class Form>
struct FormKeys {
    const char* box;
    const char* enter;
    const char* escape;
    void (Form::*onEnter)() = nullptr;
};

// A dialog of fixed client size at a fixed screen position (twips), with a title bar but no
// close box. Enter presses the focused button; Escape outside the text boxes does nothing; a
// close by the window system runs CloseAsCancel. Every opening puts the focus where the first
// one did, a text box with its whole text selected.
class ModalForm : public HandsKeysBack<QDialog> {
public:
    ModalForm(const char* name, const QString& caption, QRect twipsGeometry, QWidget* parent);
    // The window of a layout: its name, title, place, size and background.
    ModalForm(const WindowLayout& layout, QWidget* parent);

protected:
    // What the dialog's キャンセル does.
    virtual void CloseAsCancel() = 0;

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab enters an option group at its chosen option.
    bool focusNextPrevChild(bool next) override;

    QPushButton* AddButton(const char* name, const QString& caption, QRect twips);
    QLineEdit* AddTextBox(const char* name, const QString& text, QRect twips,
                          const QString& description);
    QLabel* AddLabel(const char* name, const QString& caption, QRect twips);
    QRadioButton* AddOption(const char* name, const QString& caption, QRect twips);
    // Makes the controls of a window's layout in its order, each placed by its twips and named
    // for a screen reader, with what the form does with them by their names; then sets the Tab
    // order and the boxes' keys the layout states (a key's enterFirst runs that button's
    // handler). Every name bound is a control of the layout.
    template <class Form>
    void BuildControls(Form& form, const WindowLayout& layout,
                       std::span<const FormHandler<Form>> handlers,
                       std::span<const FormBox<Form>> boxes = {})
    {
        auto run = [&form, handlers](const std::string& name) {
            std::function<void()> f;
            for (const FormHandler<Form>& h : handlers)
                if (name == h.name) f = [&form, handler = h.handler] { (form.*handler)(); };
            return f;
        };
        for (const FormHandler<Form>& h : handlers) ExpectControl(layout, h.name);
        for (const FormBox<Form>& b : boxes) ExpectControl(layout, b.name);
        for (const LayoutRow& r : layout.controls) {
            QLineEdit** keep = nullptr;
            for (const FormBox<Form>& b : boxes)
                if (r.name == b.name) keep = &(form.*b.box);
            AddControl(r, Q(SpokenText(layout, r)), run(r.name), keep);
        }
        SetTabOrder(layout.tabOrder);
        for (const KeyRow& k : layout.keys) SetBoxKeys(k, run(k.enterFirst));
        ShowStartState(layout);
    }
    // Makes the controls of a table the form states itself, in its order, each placed by its
    // twips, its handler connected and its box kept in form.
    template <class Form>
    void AddControls(Form& form, std::span<const FormRow<Form>> rows)
    {
        for (const FormRow<Form>& r : rows) {
            std::function<void()> run;
            if (r.handler) run = [&form, handler = r.handler] { (form.*handler)(); };
            AddControl(TableRow(r.kind, r.name, r.caption, r.twips),
                       QString::fromUtf8(r.spoken ? r.spoken : r.caption), std::move(run),
                       r.box ? &(form.*r.box) : nullptr);
        }
    }
    // Gives the text boxes of such a table their keys.
    template <class Form>
    void SetKeys(Form& form, std::span<const FormKeys<Form>> keys)
    {
        for (const FormKeys<Form>& k : keys) {
            std::function<void()> before;
            if (k.onEnter) before = [&form, handler = k.onEnter] { (form.*handler)(); };
            SetBoxKeys(
                {.box = k.box, .enter = k.enter ? k.enter : "", .escape = k.escape ? k.escape : ""},
                std::move(before));
        }
    }
    // The control of that name, or nullptr.
    template <class W = QWidget>
    W* Control(const char* name) const
    {
        return findChild<W*>(QString::fromLatin1(name));
    }
    // The options chosen, the controls disabled and the focus as the layout opens the window.
    void ShowStartState(const WindowLayout& layout) const;
    // Sets the Tab order to the given sequence of controls.
    static void SetTabOrder(std::initializer_list<QWidget*> order);
    // The same by the controls' names.
    void SetTabOrder(std::span<const char* const> names) const;
    void SetTabOrder(const std::vector<std::string>& names) const;
    // The keys of a text box of a layout (a control of another kind is left to the form).
    void SetBoxKeys(const KeyRow& keys, std::function<void()> beforeEnter) const;
    static void SetBackground(QWidget* w, QColor colour, QColor text = QColor());

private:
    // Makes a row's control, the kinds a dialog holds, spoken as given; keep, if given, receives
    // a box.
    void AddControl(const LayoutRow& row, const QString& spoken, std::function<void()> handler,
                    QLineEdit** keep);
    static LayoutRow TableRow(ControlKind kind, const char* name, const char* caption, QRect twips);
    // Stops the program when a form binds a name its layout has not: a control renamed in one
    // place only would silently lose what it does.
    static void ExpectControl(const WindowLayout& layout, const char* name);

    QPointer<QWidget> firstFocus_;
    bool shownBefore_ = false;
};
