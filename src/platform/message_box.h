#pragma once

#include <QString>

#include <functional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Exclamation, Stop, Question };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry };

// The application title, shown by message boxes that have no title of their own.
inline const QString kAppTitle = QStringLiteral("Tessaro");

struct MessageBoxRequest {
    QString text;
    QString title; // already resolved: never empty
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

// The one message-box call of the program: a modal box, returning the button pressed.
// An empty title shows the application title.
MsgAnswer ShowMessage(const QString& text, const QString& title = QString(),
                      MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);

// Test seam: every box goes to the handler instead of the screen; an empty one restores them.
using MessageBoxHandler = std::function<MsgAnswer(const MessageBoxRequest&)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
