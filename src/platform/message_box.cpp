#include "platform/message_box.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// One handler answers every box; a modal one is kept as it was given, so that it can be handed
// back as it was.
struct Handlers {
    QuestionHandler question;
    MessageBoxHandler modal;
};

Handlers& Installed()
{
    static Handlers handlers;
    return handlers;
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

void AskMessage(const std::u16string& text, const std::u16string& title, MsgButtons buttons,
                MsgIcon icon, Answered answered)
{
    const MessageBoxRequest request{text, title.empty() ? kAppTitle : title, buttons, icon};
    const Handlers& h = Installed();
    if (h.modal) {
        const MsgAnswer a = h.modal(request);
        if (answered) answered(a);
    } else if (h.question) {
        h.question(request, std::move(answered));
    } else if (answered) {
        answered(SafeAnswer(buttons));
    }
}

MsgAnswer ShowMessage(const std::u16string& text, const std::u16string& title, MsgButtons buttons,
                      MsgIcon icon)
{
    // A box answered later answers into this shared slot, long after this call returned.
    const auto answer = std::make_shared<std::optional<MsgAnswer>>();
    AskMessage(text, title, buttons, icon, [answer](MsgAnswer a) { *answer = a; });
    return answer->value_or(SafeAnswer(buttons));
}

QuestionHandler SetQuestionHandler(QuestionHandler handler)
{
    Handlers& h = Installed();
    QuestionHandler before = std::move(h.question);
    h.question = std::move(handler);
    h.modal = nullptr;
    return before;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handlers& h = Installed();
    MessageBoxHandler before = std::move(h.modal);
    h.modal = std::move(handler);
    h.question = nullptr;
    return before;
}
