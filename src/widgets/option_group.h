#pragma once

class QRadioButton;

// Tab reaches an option group at its chosen option, as the classic platform does: once one
// option of the group (the buttons sharing option's parent) is chosen, the others take the focus
// by click and arrow keys only. A group with nothing chosen keeps every option a Tab stop.
void TabToChosenOption(QRadioButton* option);
