#pragma once

class QWidget;

// Tab reaches an option group at its chosen option, as the classic platform does: in each group
// of window (the option buttons sharing a parent) that has a chosen option, the others take the
// focus by click and arrow keys only. A group with nothing chosen keeps every option a Tab stop.
// Called before each Tab move, so a choice made with the signals blocked counts too.
void TabToChosenOptions(QWidget* window);
