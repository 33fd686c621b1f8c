// The page's undo history: the undo and redo commands, the rows and the current one for the
// history window with its texts, a jump to a row and 再生.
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

LayoutRect RectOf(const val& v)
{
    return {v["left"].as<int>(), v["top"].as<int>(), v["width"].as<int>(), v["height"].as<int>()};
}

// The history window's texts beyond its layout: its start row and its controls' tooltips.
val HistoryWindowTexts()
{
    val texts = val::object();
    texts.set("startRow", std::u16string(kHistoryStartRow));
    val tips = val::array();
    for (const LayoutTip& t : HistoryWindowTips()) {
        val tip = val::object();
        tip.set("control", Utf8(t.control));
        tip.set("tip", std::u16string(t.tip));
        tips.call<void>("push", tip);
    }
    texts.set("tips", tips);
    return texts;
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
    emscripten::function("historyWindowTexts", &HistoryWindowTexts);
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
