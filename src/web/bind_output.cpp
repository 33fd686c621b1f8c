// The module's face to the page's outputs: the zoom's steps and rules, the coordinate area as
// pixels at any scale and as the one SVG writer writes it, the worksheet of 印刷…, what 図を保存…
// offers, and the keys of these actions from the main window's action table.
#include "layout/zoom_steps.h"
#include "menu/picture_files.h"
#include "platform/message_box.h"
#include "program/current_worksheet.h"
#include "program/program_snapshot.h"
#include "raster/picture_svg.h"
#include "raster/png_stored.h"
#include "text/string_ops.h"
#include "web/session.h"
#include "web/web_host.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

WebSurface& CoodSurface() { return InstallWebHost().Cood(); }

val ZoomStepsOf()
{
    val steps = val::array();
    for (int s : ZoomSteps()) steps.call<void>("push", s);
    return steps;
}

// The percent a ?zoom= asks for, 0 when it is not one the command line would take.
int ZoomFromText(const std::u16string& typed) { return ParseZoomPercent(typed).value_or(0); }

// The coordinate area on white at scale: its size, its pixels (a copy, R, G, B, A), its texts
// for the page to write over them in its fonts.
val CoodPixels(double scale)
{
    const WebSurface& s = CoodSurface();
    if (!(scale > 0.0) || scale > 16.0) scale = 1.0;
    const Image image = s.PixelsAt(scale);
    std::vector<std::uint8_t> rgba(image.pixels.size() * 4);
    std::uint8_t* out = rgba.data();
    for (const Rgb c : image.pixels) {
        *out++ = static_cast<std::uint8_t>(c >> 16);
        *out++ = static_cast<std::uint8_t>(c >> 8);
        *out++ = static_cast<std::uint8_t>(c);
        *out++ = 0xff;
    }
    val picture = val::object();
    picture.set("pixelWidth", image.width);
    picture.set("pixelHeight", image.height);
    picture.set("scale", scale);
    picture.set("pixels", val::global("Uint8Array")
                              .new_(emscripten::typed_memory_view(rgba.size(), rgba.data()))
                              .call<val>("slice"));
    return picture;
}

// The coordinate area as the desktop's SVG file: fontOf(face, pixelSize) gives the page's
// {family, ascent} of a text's font.
std::u16string CoodSvg(const std::u16string& title, val fontOf)
{
    const WebSurface& s = CoodSurface();
    const SvgFontOf fonts = [&fontOf](const TextFont& f) {
        const val font = fontOf(static_cast<int>(f.face), f.pixelSize);
        return SvgFont{font["family"].as<std::string>(), font["ascent"].as<double>()};
    };
    // What a long run kept as pixels alone lies under the calls drawn since.
    const std::string underlay = s.Folded() ? StoredPng(*s.Folded()) : std::string();
    return FromUtf8(PictureSvg(s.List(), s.Width(), s.Height(), title, fonts, underlay));
}

val TextList(const std::vector<std::u16string>& lines)
{
    val list = val::array();
    for (const std::u16string& l : lines) list.call<void>("push", l);
    return list;
}

// The worksheet of 印刷… over the page's history, with its headings.
val WorksheetOf()
{
    const Worksheet sheet = CurrentWorksheet(PageHistory(), CurrentShownFigure().title);
    val w = val::object();
    w.set("title", sheet.title);
    w.set("rows", TextList(sheet.rows));
    val vertices = val::array();
    for (const Worksheet::Vertex& v : sheet.vertices) {
        val row = val::object();
        row.set("letter", v.letter);
        row.set("asRead", v.asRead);
        row.set("now", v.now);
        vertices.call<void>("push", row);
    }
    w.set("vertices", vertices);
    w.set(
        "headings",
        TextList({std::u16string(kWorksheetRowsHeading), std::u16string(kWorksheetVertexHeading),
                  std::u16string(kWorksheetAsReadHeading), std::u16string(kWorksheetNowHeading)}));
    w.set("noRows", std::u16string(kWorksheetNoRows));
    return w;
}

std::u16string RowsLeftOut(int count) { return WorksheetRowsLeftOut(count); }

val ExportChoices()
{
    val types = val::array();
    for (const PictureFileType& t : PictureFileTypes()) {
        val type = val::object();
        type.set("caption", FromUtf8(t.caption));
        type.set("suffix", std::string(t.suffix));
        types.call<void>("push", type);
    }
    val choices = val::object();
    choices.set("title", FromUtf8(kExportTitle));
    choices.set("baseName", FromUtf8(kExportBaseName));
    choices.set("cancel", FromUtf8(kExportCancel));
    choices.set("pdfHint", FromUtf8(kExportPdfHint));
    choices.set("types", types);
    // A file's title, as the desktop's files have it.
    choices.set("pictureTitle", std::u16string(u"Tessaro"));
    return choices;
}

} // namespace

EMSCRIPTEN_BINDINGS(output)
{
    emscripten::function("zoomSteps", &ZoomStepsOf);
    emscripten::function("nextZoomStep", &NextZoomStep);
    emscripten::function("largestZoomFitting", &LargestZoomFitting);
    emscripten::function("zoomFromText", &ZoomFromText);
    emscripten::function("coodPixels", &CoodPixels);
    emscripten::function("coodSvg", &CoodSvg);
    emscripten::function("worksheet", &WorksheetOf);
    emscripten::function("worksheetRowsLeftOut", &RowsLeftOut);
    emscripten::function("exportChoices", &ExportChoices);
}

extern "C" {

// A ?zoom= the page refused: says so as the command line does, and the page goes on at the zoom
// remembered.
EMSCRIPTEN_KEEPALIVE int tessaro_refuse_zoom(const char* typed)
{
    ShowMessage(ZoomRefusalText(FromUtf8(typed)), {}, MsgButtons::OK, MsgIcon::Exclamation);
    return 1;
}

} // extern "C"
