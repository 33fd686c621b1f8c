#pragma once

#include <functional>
#include <string>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Exclamation, Stop, Question };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry };

// The application title, shown by message boxes that have no title of their own.
inline const std::u16string kAppTitle = u"Tessaro";

struct MessageBoxRequest {
    std::u16string text;
    std::u16string title; // already resolved: never empty
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
};

// The one message-box call of the program: asks the installed handler and returns the button
// pressed. An empty title shows the application title. Without a handler nobody can answer, so
// the box counts as closed unanswered (SafeAnswer).
MsgAnswer ShowMessage(const std::u16string& text, const std::u16string& title = {},
                      MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);

// The answer of a box closed by the window system: OK, No or Cancel, whichever the set has.
MsgAnswer SafeAnswer(MsgButtons buttons);

// Who shows the boxes: the program installs the real message box at start-up, tests their
// scripted fake. Returns the handler installed before; an empty one leaves no handler.
using MessageBoxHandler = std::function<MsgAnswer(const MessageBoxRequest&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
