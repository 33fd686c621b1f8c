// The module's face to the page: embind getters and setters, which never wait, and the entry
// points of the commands that draw long or ask, which the page calls with ccall {async: true}
// one at a time (Asyncify lets them wait for the browser).
#include "web/session.h"
#include "web/web_file_store.h"
#include "web/web_host.h"
#include "web/web_message.h"

#include <cstdint>
#include <cstdio>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The seams the core runs on in the page, installed before anything reaches them.
struct FrontEnd {
    FrontEnd() : store(InstallWebFileStore()), host(InstallWebHost()) { InstallWebMessageBoxes(); }
    WebFileStore& store;
    WebHost& host;
};

FrontEnd& Page()
{
    static FrontEnd page;
    return page;
}

// The page's names of the two pictures.
enum class Area { Shiki = 0, Cood = 1 };

WebSurface& SurfaceOf(int area)
{
    return static_cast<Area>(area) == Area::Shiki ? Page().host.Shiki() : Page().host.Cood();
}

std::string CssColour(Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xffffffu));
    return text;
}

val PictureSize(int area)
{
    const WebSurface& s = SurfaceOf(area);
    val size = val::object();
    size.set("width", s.Width());
    size.set("height", s.Height());
    size.set("pixelWidth", s.Pixels().width);
    size.set("pixelHeight", s.Pixels().height);
    size.set("scale", s.Scale());
    return size;
}

// A view into the module's memory, valid until the next call into the module: copy it at once.
val PicturePixels(int area)
{
    const std::vector<std::uint8_t>& bytes = SurfaceOf(area).RgbaBytes();
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

val PictureTexts(int area)
{
    val texts = val::array();
    for (const DrawPrimitive& t : SurfaceOf(area).Texts()) {
        val text = val::object();
        text.set("x", t.a.x);
        text.set("y", t.a.y);
        text.set("text", t.text);
        text.set("colour", CssColour(t.colour));
        text.set("face", static_cast<int>(t.font.face));
        text.set("size", t.font.pixelSize);
        texts.call<void>("push", text);
    }
    return texts;
}

unsigned PictureVersion(int area) { return SurfaceOf(area).Version(); }

void SetPictureScale(double scale)
{
    Page().host.Cood().SetScale(scale);
    Page().host.Shiki().SetScale(scale);
}

std::u16string PanelText() { return Page().host.PanelDescription(); }

val Titles()
{
    val titles = val::array();
    for (const std::u16string& t : FigureTitles()) titles.call<void>("push", t);
    return titles;
}

val Options()
{
    const DisplayOptions o = CurrentDisplayOptions();
    val options = val::object();
    options.set("dim", o.dim);
    options.set("showNames", o.showNames);
    options.set("clearEach", o.clearEach);
    options.set("discs", o.discs);
    return options;
}

bool AddStoredFile(const std::u16string& path, const val& bytes, double modified)
{
    const std::vector<std::uint8_t> data =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    return Page().store.AddStoredFile(path, std::string(data.begin(), data.end()), modified);
}

std::u16string UserFolder() { return std::u16string(WebFileStore::kUserFolder); }

} // namespace

EMSCRIPTEN_BINDINGS(tessaro)
{
    emscripten::function("pictureSize", &PictureSize);
    emscripten::function("picturePixels", &PicturePixels);
    emscripten::function("pictureTexts", &PictureTexts);
    emscripten::function("pictureVersion", &PictureVersion);
    emscripten::function("setPictureScale", &SetPictureScale);
    emscripten::function("panelText", &PanelText);
    emscripten::function("figureTitles", &Titles);
    emscripten::function("displayOptions", &Options);
    emscripten::function("setDisplayMode", &SetDisplayMode);
    emscripten::function("setShowNames", &SetShowNames);
    emscripten::function("setClearEach", &SetClearEach);
    emscripten::function("setDiscs", &SetDiscs);
    emscripten::function("addStoredFile", &AddStoredFile);
    emscripten::function("userFolder", &UserFolder);
}

// The commands; each returns 1 when it did what was asked, 0 otherwise.
extern "C" {

EMSCRIPTEN_KEEPALIVE int tessaro_start()
{
    Page();
    StartSession();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_show_figure(int row) { return ShowFigure(row) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int tessaro_redraw()
{
    RedrawFigure();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_clear()
{
    ClearPicture();
    return 1;
}

} // extern "C"
