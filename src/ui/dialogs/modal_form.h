#pragma once

#include "widgets/modal.h"

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What a row of a form's layout table makes: a caption (left-aligned or centred), a text box, a
// command button, an option button, or a list of choices.
enum class FormControl { Label, CentredLabel, Box, Button, Option, List };

// One row of a form's layout table: what it makes, its control name, its caption (UTF-8: what a
// label, button or option shows, a box's start text), its rectangle in twips, what a screen
// reader speaks when that is not the caption (a box's or a list's name), what a click on a
// button, the choice of an option or a list's choice runs, and where the form keeps a box.
template <class Form>
struct FormRow {
    FormControl kind;
    const char* name;
    const char* caption;
    QRect twips;
    const char* spoken = nullptr;
    void (Form::*handler)() = nullptr;
    QLineEdit* Form::*box = nullptr;

    static constexpr FormRow Label(const char* name, const char* caption, QRect twips,
                                   const char* spoken = nullptr)
    {
        return {FormControl::Label, name, caption, twips, spoken};
    }
    static constexpr FormRow CentredLabel(const char* name, const char* caption, QRect twips)
    {
        return {FormControl::CentredLabel, name, caption, twips};
    }
    static constexpr FormRow Box(const char* name, const char* text, QRect twips,
                                 const char* spoken, QLineEdit* Form::*box)
    {
        return {FormControl::Box, name, text, twips, spoken, nullptr, box};
    }
    static constexpr FormRow Button(const char* name, const char* caption, QRect twips,
                                    void (Form::*handler)())
    {
        return {FormControl::Button, name, caption, twips, nullptr, handler};
    }
    static constexpr FormRow Option(const char* name, const char* caption, QRect twips,
                                    void (Form::*handler)())
    {
        return {FormControl::Option, name, caption, twips, nullptr, handler};
    }
    static constexpr FormRow List(const char* name, const char* spoken, QRect twips,
                                  void (Form::*handler)())
    {
        return {FormControl::List, name, "", twips, spoken, handler};
    }
};

// The keys of a text box in a form's table: the box selects its whole text as it takes the
// focus; Enter runs onEnter, if any, and moves the focus to the control named enter, Esc to the
// one named escape (nullptr: the key is left to the box).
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
    // Makes the controls of a layout table in its order, each placed by its twips, its handler
    // connected and its box kept in form.
    template <class Form>
    void AddControls(Form& form, std::span<const FormRow<Form>> rows)
    {
        for (const FormRow<Form>& r : rows) {
            std::function<void()> run;
            if (r.handler) run = [&form, handler = r.handler] { (form.*handler)(); };
            AddControl(r.kind, r.name, r.caption, r.twips, r.spoken, std::move(run),
                       r.box ? &(form.*r.box) : nullptr);
        }
    }
    // Gives the text boxes of a table their keys.
    template <class Form>
    void SetKeys(Form& form, std::span<const FormKeys<Form>> keys)
    {
        for (const FormKeys<Form>& k : keys) {
            std::function<void()> before;
            if (k.onEnter) before = [&form, handler = k.onEnter] { (form.*handler)(); };
            SetBoxKeys(k.box, k.enter, k.escape, std::move(before));
        }
    }
    // The control of that name, or nullptr.
    template <class W = QWidget>
    W* Control(const char* name) const
    {
        return findChild<W*>(QString::fromLatin1(name));
    }
    // Sets the Tab order to the given sequence of controls.
    static void SetTabOrder(std::initializer_list<QWidget*> order);
    // The same by the controls' names.
    void SetTabOrder(std::span<const char* const> names) const;
    static void SetBackground(QWidget* w, QColor colour, QColor text = QColor());

private:
    // keep, if given, receives a box.
    void AddControl(FormControl kind, const char* name, const char* caption, QRect twips,
                    const char* spoken, std::function<void()> handler, QLineEdit** keep);
    void SetBoxKeys(const char* box, const char* enter, const char* escape,
                    std::function<void()> beforeEnter) const;

    QPointer<QWidget> firstFocus_;
    bool shownBefore_ = false;
};
