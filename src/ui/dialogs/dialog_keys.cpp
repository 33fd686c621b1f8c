/*
 * Adds focus, key and choice behaviour to Qt widgets without subclassing them. The rules for a
 * line edit live in one BoxKeys event filter, which For finds or creates on first use, so the
 * setters can be called in any order and add to the same filter. Enter and Escape run a stored
 * action, and the functions that move the focus are such actions too. Control characters are
 * dropped by a separate validator, and radio buttons are handled through their toggled signal.
 */
#include "ui/dialogs/dialog_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

namespace {

// One filter per box, holding its rules.
class BoxKeys : public QObject {
public:
    // The box is the filter's Qt parent, so the filter is deleted with it.
    explicit BoxKeys(QLineEdit* box) : QObject(box), box_(box)
    {
        setObjectName(kName);
        box->installEventFilter(this);
    }

    static BoxKeys* For(QLineEdit* box)
    {
        // Found by name: the box has other children of its own.
        QObject* keys = box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        // The cast relies on the name alone, so no other direct child of a box may carry kName.
        return keys ? static_cast<BoxKeys*>(keys) : new BoxKeys(box);
    }

    static inline const QString kName = QStringLiteral("tessaroBoxKeys");

    bool selectAll = false;
    std::function<void()> onEnter;
    std::function<void()> onEscape;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != box_) return false;
        if (e->type() == QEvent::FocusIn && selectAll) {
            box_->selectAll();
            // A mouse press that gave the focus would move the caret afterwards.
            QPointer<QLineEdit> box = box_;
            // The zero timer runs once control is back in the event loop, after the press has been
            // handled. With box_ as its context it is dropped if the box is destroyed, and the
            // focus is tested again because it may have moved on.
            QTimer::singleShot(0, box_, [box] {
                if (box && box->hasFocus()) box->selectAll();
            });
            // The event is not consumed: the box still needs its own focus handling.
            return false;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && onEnter) {
                onEnter();
                // Returning true keeps the key from the box and so from the dialog's default
                // button. With no action set, the key passes through as usual.
                return true;
            }
            if (k->key() == Qt::Key_Escape && onEscape) {
                onEscape();
                return true;
            }
        }
        return false;
    }

private:
    QLineEdit* box_;
};

// Drops control characters from an edit, keeping the caret where the kept text puts it.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Repairs the edit in place instead of refusing it, so a paste with line breaks still goes in,
    // without them. For "a", tab, "b" with the caret at 2, the result is "ab" with the caret at 1,
    // since only kept characters before the caret are counted.
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int keptPos = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input.at(i).category() == QChar::Other_Control) continue;
            kept += input.at(i);
            if (i < pos) ++keptPos;
        }
        if (kept.size() != input.size()) {
            input = kept;
            pos = keptPos;
        }
        return Acceptable;
    }
};

} // namespace

void KeepOnOneLine(QLineEdit* box) { box->setValidator(new OneLineValidator(box)); }

void SelectAllOnFocus(QLineEdit* box) { BoxKeys::For(box)->selectAll = true; }

void OnEnter(QLineEdit* box, std::function<void()> action)
{
    // Each box has one Enter action; a later call replaces the earlier one.
    BoxKeys::For(box)->onEnter = std::move(action);
}

void OnEscape(QLineEdit* box, std::function<void()> action)
{
    BoxKeys::For(box)->onEscape = std::move(action);
}

void EnterMovesTo(QLineEdit* box, QWidget* target)
{
    // The target is captured as a plain pointer, so it must live as long as the box can receive
    // Enter.
    OnEnter(box, [target] { target->setFocus(Qt::OtherFocusReason); });
}

void EscapeMovesTo(QLineEdit* box, QWidget* target)
{
    OnEscape(box, [target] { target->setFocus(Qt::OtherFocusReason); });
}

void OnChosen(QRadioButton* option, std::function<void()> action)
{
    QObject::connect(option, &QRadioButton::toggled, option,
                     [option, action = std::move(action)](bool on) {
                         // The signal also comes when the option is switched off by a sibling;
                         // only switching on counts as a choice.
                         if (!on) return;
                         QWidget* before = QApplication::focusWidget();
                         action();
                         QPointer<QWidget> moved = QApplication::focusWidget();
                         // An arrow key from a sibling option gives the focus to this one once the
                         // choice is made: the handler's focus wins, as after a click.
                         auto* sibling = qobject_cast<QRadioButton*>(before);
                         // The focus is set again only if the action moved it and it was on
                         // another option of the same parent before, which is the arrow key case.
                         if (!moved || moved == before || !sibling || sibling == option ||
                             sibling->parentWidget() != option->parentWidget())
                             return;
                         // Queued, so that it runs after the key handling has given this option
                         // the focus; the guarded pointer turns null if the widget is destroyed
                         // meanwhile.
                         QMetaObject::invokeMethod(
                             moved,
                             [moved] {
                                 if (moved && moved->isVisible())
                                     moved->setFocus(Qt::OtherFocusReason);
                             },
                             Qt::QueuedConnection);
                     });
}
