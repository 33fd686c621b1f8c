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

// The one message-box call of the program: asks the installed handler and calls answered with
// the button pressed, at once where the box is modal (the desktop) or later, when a front end
// that cannot wait (the page) closes its box. An empty title shows the application title.
// Without a handler nobody can answer, so the box counts as closed unanswered (SafeAnswer).
using Answered = std::function<void(MsgAnswer)>;
void AskMessage(const std::u16string& text, const std::u16string& title, MsgButtons buttons,
                MsgIcon icon, Answered answered);
// The same for a caller that goes on at once: the button pressed when the handler answers at
// once; otherwise the box stays for the user to close and this counts as SafeAnswer.
MsgAnswer ShowMessage(const std::u16string& text, const std::u16string& title = {},
                      MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None);

// The answer of a box closed by the window system: OK, No or Cancel, whichever the set has.
MsgAnswer SafeAnswer(MsgButtons buttons);

// Who shows the boxes: a front end that answers later installs a question handler, one whose
// boxes are modal (the desktop's real box, the tests' scripted fake) a message-box handler. Each
// returns the handler installed before; an empty one leaves no handler.
using QuestionHandler = std::function<void(const MessageBoxRequest&, Answered)>;
QuestionHandler SetQuestionHandler(QuestionHandler handler);
using MessageBoxHandler = std::function<MsgAnswer(const MessageBoxRequest&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
