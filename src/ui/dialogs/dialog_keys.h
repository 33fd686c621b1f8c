#pragma once

#include <functional>

class QLineEdit;
class QRadioButton;
class QWidget;

// The dialogs' keyboard rules for a text box.

// The whole text is selected whenever the box receives the focus.
void SelectAllOnFocus(QLineEdit* box);
// Enter is swallowed; action runs instead (inserting nothing).
void OnEnter(QLineEdit* box, std::function<void()> action);
// Escape is swallowed; action runs instead.
void OnEscape(QLineEdit* box, std::function<void()> action);
// Line breaks and other control characters, typed or pasted, never enter the box; a text the
// program sets stays as it is until the next edit.
void KeepOnOneLine(QLineEdit* box);
// Shorthands: the key moves the focus to target.
void EnterMovesTo(QLineEdit* box, QWidget* target);
void EscapeMovesTo(QLineEdit* box, QWidget* target);
// action runs whenever the option becomes the chosen one (not when it is left).
void OnChosen(QRadioButton* option, std::function<void()> action);
