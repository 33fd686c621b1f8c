#pragma once

#include "widgets/modal.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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
    // Sets the Tab order to the given sequence of controls.
    static void SetTabOrder(std::initializer_list<QWidget*> order);
    static void SetBackground(QWidget* w, QColor colour, QColor text = QColor());

private:
    QPointer<QWidget> firstFocus_;
    bool shownBefore_ = false;
};
