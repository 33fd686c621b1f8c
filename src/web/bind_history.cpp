// The page's undo history: the undo and redo commands, the rows and the current one for the
// history window with its layout and texts, a jump to a row and 再生.
#include "layout/form_layouts.h"
#include "layout/window_layout.h"
#include "program/history.h"
#include "program/program_snapshot.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

namespace {

// A JavaScript string from UTF-8 text (embind reads std::string as UTF-8).
val Utf8(const std::string& text) { return val(text); }

val Rect(const LayoutRect& r)
{
    val v = val::object();
    v.set("left", r.left);
    v.set("top", r.top);
    v.set("width", r.width);
    v.set("height", r.height);
    return v;
}

LayoutRect RectOf(const val& v)
{
    return {v["left"].as<int>(), v["top"].as<int>(), v["width"].as<int>(), v["height"].as<int>()};
}

// The history window as its layout has it, with its start row and its controls' tooltips.
val HistoryWindow()
{
    const WindowLayout& layout = HistoryWindowLayout();
    val w = val::object();
    w.set("name", Utf8(layout.name));
    w.set("title", layout.title);
    w.set("twips", Rect(layout.twips));
    w.set("startRow", std::u16string(kHistoryStartRow));
    val controls = val::array();
    for (const LayoutRow& row : layout.controls) {
        val c = val::object();
        c.set("name", Utf8(row.name));
        c.set("caption", row.caption);
        c.set("spoken", SpokenText(layout, row));
        c.set("twips", Rect(row.twips));
        c.set("tip", std::u16string());
        for (const LayoutTip& t : HistoryWindowTips())
            if (row.name == t.control) c.set("tip", std::u16string(t.tip));
        controls.call<void>("push", c);
    }
    w.set("controls", controls);
    return w;
}

val HistoryRows()
{
    val rows = val::array();
    for (const std::u16string& r : PageHistory().Rows()) rows.call<void>("push", r);
    return rows;
}

int HistoryIndex() { return PageHistory().Index(); }

std::u16string HistoryText() { return RowsText(PageHistory().Rows()); }

int ShownFigureRow() { return CurrentShownFigure().listRow; }

// Where the history window goes beside the main window's content, within available.
val PlaceBeside(const val& content, int width, int height, const val& available)
{
    const LayoutPoint at = BesidePlace(RectOf(content), width, height, RectOf(available));
    val v = val::object();
    v.set("x", at.x);
    v.set("y", at.y);
    return v;
}

} // namespace

EMSCRIPTEN_BINDINGS(history)
{
    emscripten::function("historyWindow", &HistoryWindow);
    emscripten::function("historyRows", &HistoryRows);
    emscripten::function("historyIndex", &HistoryIndex);
    emscripten::function("historyText", &HistoryText);
    emscripten::function("shownFigureRow", &ShownFigureRow);
    emscripten::function("placeBeside", &PlaceBeside);
}

// The commands; each returns 1 when it changed the state, 0 when there was nothing to do.
extern "C" {

EMSCRIPTEN_KEEPALIVE int tessaro_undo()
{
    if (!PageHistory().CanUndo()) return 0;
    PageHistory().Undo();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_redo()
{
    if (!PageHistory().CanRedo()) return 0;
    PageHistory().Redo();
    return 1;
}

// A row of the history window chosen: the state after that many entries (0: the start).
EMSCRIPTEN_KEEPALIVE int tessaro_history_jump(int index)
{
    if (index < 0 || index > PageHistory().Count() || index == PageHistory().Index()) return 0;
    PageHistory().SetIndex(index);
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_replay_history() { return ReplayHistory(PageHistory()); }

} // extern "C"
