#pragma once

#include "platform/message_box.h"

// The real message box: a modal QMessageBox over the active window with Qt's standard buttons.
MsgAnswer ShowMessageBoxWidget(const MessageBoxRequest& request);

// Makes ShowMessageBoxWidget the handler of every message of the program. Called once at start-up.
void InstallMessageBoxes();
