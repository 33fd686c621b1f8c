// The module's face to the page's 練習問題のプリント…: what the chooser offers, the command that
// reads its boxes and makes the sheet (telling what is wrong as the desktop does), and the sheet's
// pages as the one SVG writer writes them.
#include "program/current_exercise_sheet.h"
#include "raster/picture_svg.h"
#include "scene/exercise_sheet_pages.h"
#include "text/string_ops.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The sheet the last tessaro_exercise_sheet made, until the page has taken its pages.
std::optional<ExerciseSheet>& MadeSheet()
{
    static std::optional<ExerciseSheet> sheet;
    return sheet;
}

val SheetChooserOf()
{
    val kinds = val::array();
    for (ExerciseKind kind : ExerciseSheetKinds()) kinds.call<void>("push", ExerciseKindName(kind));
    val c = val::object();
    c.set("title", std::u16string(kSheetChooserTitle));
    c.set("kindLabel", std::u16string(kSheetKindLabel));
    c.set("countLabel", std::u16string(kSheetCountLabel));
    c.set("seedLabel", std::u16string(kSheetSeedLabel));
    c.set("print", std::u16string(kSheetPrintCaption));
    c.set("cancel", std::u16string(kSheetCancelCaption));
    c.set("kinds", kinds);
    c.set("count", DecimalText(kSheetStartProblems));
    c.set("seed", DecimalText(static_cast<long long>(SuggestedSheetSeed())));
    return c;
}

// The sheet's header and its pages as SVG files: fontOf(face, pixelSize) gives the page's
// {family, ascent} of a text's font. Empty pages when no sheet was made.
val SheetPagesOf(val fontOf)
{
    const std::optional<ExerciseSheet> sheet = std::move(MadeSheet());
    MadeSheet().reset();
    const std::u16string header = sheet ? ExerciseSheetHeader(*sheet) : std::u16string();
    val pages = val::array();
    if (sheet) {
        const SvgFontOf fonts = [&fontOf](const TextFont& f) {
            const val font = fontOf(static_cast<int>(f.face), f.pixelSize);
            return SvgFont{font["family"].as<std::string>(), font["ascent"].as<double>()};
        };
        for (const PrimitiveList& page : ExerciseSheetPages(*sheet))
            pages.call<void>("push", FromUtf8(PictureSvg(page, kSheetPageWidth, kSheetPageHeight,
                                                         header, fonts)));
    }
    val out = val::object();
    out.set("header", header);
    out.set("pages", pages);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(sheet)
{
    emscripten::function("sheetChooser", &SheetChooserOf);
    emscripten::function("sheetPages", &SheetPagesOf);
}

extern "C" {

// The chooser's 印刷: the sheet of the current figure for the kind (an index into the chooser's
// list) and the boxes as typed; 1 when it was made, for sheetPages to take, 0 after the message.
EMSCRIPTEN_KEEPALIVE int tessaro_exercise_sheet(int kindIndex, const char* countText,
                                                const char* seedText)
{
    MadeSheet() = CurrentExerciseSheet(kindIndex, FromUtf8(countText), FromUtf8(seedText));
    return MadeSheet() ? 1 : 0;
}

} // extern "C"
