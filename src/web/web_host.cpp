#include "web/web_host.h"

#include <algorithm>
#include <emscripten/emscripten.h>

// The page paints both pictures from the module's getters now, inside this call.
// clang-format off
EM_JS(void, tessaro_pictures_changed, (), {
    const paint = Module["onPicturesChanged"];
    if (paint) paint();
});
// clang-format on

// Gives the browser a turn (it paints and handles input) and comes back at once: a message to
// the page's own channel, not a timer, which a browser holds back at least 4 ms once timers nest.
// clang-format off
EM_ASYNC_JS(void, tessaro_yield_turn, (), {
    await new Promise((resume) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resume();
        channel.port2.postMessage(0);
    });
});
// clang-format on

// The page's Esc, read and cleared: true once asked since the last call.
// clang-format off
EM_JS(int, tessaro_take_stop_request, (), {
    const asked = !!Module["stopRequested"];
    Module["stopRequested"] = false;
    return asked;
});
// clang-format on

namespace {

// About 60 turns a second, as the desktop's window answers during a drawing.
constexpr double kTurnMs = 16;

TextFont AreaFont(FontFace face)
{
    // 13.5 pt at the design resolution.
    return TextFont{face, 18};
}

} // namespace

// The desktop's areas less their 1-pixel grey border, which the page draws around the canvas:
// 4845 x 4485 twips black on white, 4860 x 1095 twips white on pure blue.
WebHost::WebHost()
    : cood_(321, 297, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), AreaFont(FontFace::System)),
      shiki_(322, 71, MakeRgb(0, 0, 255), MakeRgb(255, 255, 255), AreaFont(FontFace::Mincho))
{}

void WebHost::AnswerPage()
{
    if (emscripten_get_now() - lastTurn_ < kTurnMs) return;
    tessaro_pictures_changed();
    tessaro_yield_turn();
    lastTurn_ = emscripten_get_now();
    if (tessaro_take_stop_request()) NoteStop();
}

void WebHost::NoteStop()
{
    // Esc stops the drawing where it is and the run after its current step.
    if (depth_ > 0) stopRequested_ = true;
    if (runDepth_ > 0) runStopRequested_ = true;
}

void WebHost::BeginRun()
{
    if (runDepth_++ > 0) return;
    tessaro_take_stop_request();
    runStopRequested_ = false;
    lastTurn_ = emscripten_get_now();
}

void WebHost::EndRun()
{
    if (runDepth_ > 0 && --runDepth_ == 0) runStopRequested_ = false;
}

bool WebHost::RunStopRequested()
{
    if (tessaro_take_stop_request()) NoteStop();
    return runStopRequested_;
}

void WebHost::Pause(int ms)
{
    // Waits in slices, so that Esc ends the wait at once.
    const double end = emscripten_get_now() + ms;
    tessaro_pictures_changed();
    while (!RunStopRequested()) {
        const double left = end - emscripten_get_now();
        if (left <= 0) break;
        emscripten_sleep(static_cast<unsigned>(std::min(left, 50.0)));
    }
    lastTurn_ = emscripten_get_now();
}

PictureKeep WebHost::KeepPicture(PictureId which)
{
    return (which == PictureId::Cood ? cood_ : shiki_).Keep();
}

void WebHost::PutBackPicture(PictureId which, const PictureKeep& kept)
{
    (which == PictureId::Cood ? cood_ : shiki_).PutBack(kept);
}

void WebHost::LetWindowRepaint() { AnswerPage(); }

bool WebHost::KeepAnswering()
{
    AnswerPage();
    return stopRequested_;
}

void WebHost::BeginDrawing()
{
    if (depth_++ > 0) return;
    stopRequested_ = false;
    // Within a run the turns are counted from the run's start: its drawings, each shorter than
    // a turn, would otherwise never give the browser one.
    if (runDepth_ > 0) return;
    // An Esc pressed before this drawing began is not meant for it (but one during the run
    // around it is).
    tessaro_take_stop_request();
    lastTurn_ = emscripten_get_now();
}

void WebHost::EndDrawing()
{
    if (depth_ > 0 && --depth_ == 0) stopRequested_ = false;
}

void WebHost::FlushPictures() { tessaro_pictures_changed(); }

WebHost& InstallWebHost()
{
    static WebHost host;
    SetSceneHost(&host);
    return host;
}
