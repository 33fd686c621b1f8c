#include "platform/message_box.h"

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

MsgAnswer SafeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}

MsgAnswer ShowMessage(const std::u16string& text, const std::u16string& title, MsgButtons buttons,
                      MsgIcon icon)
{
    const MessageBoxRequest request{text, title.empty() ? kAppTitle : title, buttons, icon};
    if (!Handler()) return SafeAnswer(buttons);
    return Handler()(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler before = std::move(Handler());
    Handler() = std::move(handler);
    return before;
}
