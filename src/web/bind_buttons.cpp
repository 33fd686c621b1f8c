// The main window's 使い方, ﾘｾｯﾄ and 終 了 for the page: the help texts of the program folder, the
// reset recorded as the desktop records it ("ﾘｾｯﾄ"), and the question before quitting with what
// the page shows once the program has ended in a tab it may not close.
#include "program/help_text.h"
#include "program/history.h"
#include "program/main_routines.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

namespace {

// The text a help button shows (the first one's as the viewer opens), CR LF between lines.
std::u16string HelpTextOfButton(const std::string& button)
{
    return HelpFileText(HelpFileFor(button));
}

val EndedPage()
{
    val ended = val::object();
    ended.set("text", std::u16string(
                          u"Tessaro を終了しました。\n保存した図形はこのブラウザに残っています。"));
    ended.set("again", std::u16string(u"もう一度始める"));
    return ended;
}

} // namespace

EMSCRIPTEN_BINDINGS(buttons)
{
    emscripten::function("helpText", &HelpTextOfButton);
    emscripten::function("endedPage", &EndedPage);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int tessaro_reset()
{
    return RecordCommand(u"ﾘｾｯﾄ", EntryKind::Other, [] {
        ResetFigure();
        return true;
    });
}

// 1 when the user agrees to quit.
EMSCRIPTEN_KEEPALIVE int tessaro_quit() { return ConfirmQuit() ? 1 : 0; }

} // extern "C"
