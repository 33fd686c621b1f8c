// The windows' layouts for the page: each window's controls, keys and Tab order as the core's
// tables give them, so that the page lays out every window as the desktop does.
#include "layout/window_layout.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// The strings are what the page receives as a control's kind, so a new enumerator needs its own
// case here; without one it would go out as Label.
const char* KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::CentredLabel: return "CentredLabel";
    case ControlKind::ClickLabel: return "ClickLabel";
    case ControlKind::CentredClickLabel: return "CentredClickLabel";
    case ControlKind::FieldLabel: return "FieldLabel";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::TextView: return "TextView";
    case ControlKind::Button: return "Button";
    case ControlKind::Option: return "Option";
    case ControlKind::List: return "List";
    case ControlKind::DropDown: return "DropDown";
    case ControlKind::Frame: return "Frame";
    case ControlKind::ScrollBar: return "ScrollBar";
    case ControlKind::Picture: return "Picture";
    case ControlKind::Image: return "Image";
    }
    // Reached only by a value that matches no case; the pointer is therefore never null, which the
    // std::string made from it in WindowLayoutOfPage relies on.
    return "Label";
}

// The four numbers go out unconverted, so twips stay twips and scaling is left to the caller: at
// 1440 to the inch and 96 pixels to the inch, a width of 1500 is 100 pixels.
val Rect(const LayoutRect& r)
{
    val v = val::object();
    v.set("left", r.left);
    v.set("top", r.top);
    v.set("width", r.width);
    v.set("height", r.height);
    return v;
}

// Keeps the order of names, which matters for the Tab order; an empty vector gives an empty array,
// not null.
val Strings(const std::vector<std::string>& names)
{
    val a = val::array();
    for (const std::string& n : names) a.call<void>("push", n);
    return a;
}

// The layout of the window named form; an unknown name gives the main window's.
val WindowLayoutOfPage(const std::string& form)
{
    const WindowLayout& w = WindowLayoutOf(form);
    val v = val::object();
    v.set("name", w.name);
    v.set("title", w.title);
    v.set("twips", Rect(w.twips));
    v.set("background", w.background);
    val controls = val::array();
    for (const LayoutRow& r : w.controls) {
        val c = val::object();
        c.set("kind", std::string(KindName(r.kind)));
        c.set("name", r.name);
        c.set("caption", r.caption);
        c.set("twips", Rect(r.twips));
        // Worked out from the window as well as the row, unlike the fields around it, which are
        // copied from the row alone.
        c.set("spoken", SpokenText(w, r));
        c.set("group", r.group);
        c.set("icon", r.icon);
        c.set("scaled", r.scaled);
        c.set("background", r.background);
        c.set("foreground", r.foreground);
        c.set("startChecked", r.startChecked);
        c.set("startDisabled", r.startDisabled);
        controls.call<void>("push", c);
    }
    v.set("controls", controls);
    val keys = val::array();
    // Key rows form a list of their own beside the controls, each carrying its box, so the page
    // has to match them up itself.
    for (const KeyRow& k : w.keys) {
        val row = val::object();
        row.set("box", k.box);
        row.set("enter", k.enter);
        row.set("escape", k.escape);
        row.set("enterFirst", k.enterFirst);
        row.set("enterWhenEmpty", k.enterWhenEmpty);
        row.set("selectsAll", k.selectsAll);
        keys.call<void>("push", row);
    }
    v.set("keys", keys);
    v.set("tabOrder", Strings(w.tabOrder));
    v.set("firstFocus", w.firstFocus);
    return v;
}

} // namespace

// Each call builds a new object, so changes the page makes to the result do not reach the core's
// tables.
EMSCRIPTEN_BINDINGS(layout) { emscripten::function("windowLayout", &WindowLayoutOfPage); }
