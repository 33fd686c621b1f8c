#include "web/web_message.h"

#include "platform/message_box.h"
#include "text/string_ops.h"

#include <emscripten/emscripten.h>
#include <string>
#include <vector>

// Shows the page's box and waits for it: the index of the button pressed, -1 when it was closed
// otherwise (Esc). captions holds the buttons' captions, LF between.
// clang-format off
EM_ASYNC_JS(int, tessaro_ask_message,
            (const char* text, const char* title, const char* captions, int icon), {
    const ask = Module["askMessage"];
    if (!ask) return -1;
    return await ask(UTF8ToString(text), UTF8ToString(title), UTF8ToString(captions).split("\n"),
                     icon);
});
// clang-format on

namespace {

struct Button {
    const char* caption;
    MsgAnswer answer;
};

// The buttons in the order the desktop's box shows them, with its Japanese captions.
std::vector<Button> ButtonsOf(MsgButtons set)
{
    const Button ok{"OK", MsgAnswer::OK}, cancel{"キャンセル", MsgAnswer::Cancel},
        yes{"はい", MsgAnswer::Yes}, no{"いいえ", MsgAnswer::No}, retry{"再試行", MsgAnswer::Retry};
    switch (set) {
    case MsgButtons::OK: return {ok};
    case MsgButtons::OKCancel: return {ok, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::RetryCancel: return {retry, cancel};
    }
    return {ok};
}

MsgAnswer AskPage(const MessageBoxRequest& request)
{
    const std::vector<Button> buttons = ButtonsOf(request.buttons);
    std::string captions;
    for (const Button& b : buttons) {
        if (!captions.empty()) captions += '\n';
        captions += b.caption;
    }
    const int pressed =
        tessaro_ask_message(ToUtf8(request.text).c_str(), ToUtf8(request.title).c_str(),
                            captions.c_str(), static_cast<int>(request.icon));
    if (pressed < 0 || pressed >= static_cast<int>(buttons.size()))
        return SafeAnswer(request.buttons);
    return buttons[static_cast<std::size_t>(pressed)].answer;
}

} // namespace

void InstallWebMessageBoxes() { SetMessageBoxHandler(AskPage); }
