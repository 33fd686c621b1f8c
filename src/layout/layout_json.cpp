/*
 * Builds the JSON text of the window tables by joining strings. WindowLayoutsJson walks
 * WindowLayouts() and nests calls of List for each window's Tab order, keys and controls. Each
 * helper returns one finished JSON value, so its caller adds just member names, commas and braces.
 * UTF-16 texts go through ToUtf8 before they are escaped; control names are taken as UTF-8
 * already. Nothing is kept between calls.
 */
#include "layout/layout_json.h"

#include "layout/window_layout.h"
#include "text/string_ops.h"

#include <cstdio>

namespace {

// These names are part of the output, so changing one changes what a reader of the JSON must
// expect. The switch has no default, which lets a compiler that checks enum switches point out a
// kind added without a name.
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
    return "Label";
}

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xE3 is negative and would pass the test for
        // control characters below. As unsigned it is 227 and is copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Quoted(const std::u16string& text) { return Quoted(ToUtf8(text)); }

std::string Number(int v) { return std::to_string(v); }

std::string Flag(bool v) { return v ? "true" : "false"; }

std::string Rect(const LayoutRect& r)
{
    return "{\"left\":" + Number(r.left) + ",\"top\":" + Number(r.top) +
           ",\"width\":" + Number(r.width) + ",\"height\":" + Number(r.height) + "}";
}

// Needs the whole window because SpokenText looks up an option's frame among its controls;
// "spoken" is therefore the resolved text, not the row's own field. A colour of none is written as
// -1, and onlyInDim is left out when it is 0, so its absence means both display modes.
std::string Control(const WindowLayout& w, const LayoutRow& r)
{
    return "{\"kind\":" + Quoted(std::string(KindName(r.kind))) + ",\"name\":" + Quoted(r.name) +
           ",\"caption\":" + Quoted(r.caption) + ",\"twips\":" + Rect(r.twips) +
           ",\"spoken\":" + Quoted(SpokenText(w, r)) + ",\"group\":" + Quoted(r.group) +
           ",\"icon\":" + Quoted(r.icon) + ",\"scaled\":" + Flag(r.scaled) +
           ",\"background\":" + Number(r.background) + ",\"foreground\":" + Number(r.foreground) +
           ",\"startChecked\":" + Flag(r.startChecked) +
           ",\"startDisabled\":" + Flag(r.startDisabled) +
           (r.onlyInDim != 0 ? ",\"onlyInDim\":" + Number(r.onlyInDim) : std::string()) + "}";
}

std::string Keys(const KeyRow& k)
{
    return "{\"box\":" + Quoted(k.box) + ",\"enter\":" + Quoted(k.enter) +
           ",\"escape\":" + Quoted(k.escape) + ",\"enterFirst\":" + Quoted(k.enterFirst) +
           ",\"enterWhenEmpty\":" + Quoted(k.enterWhenEmpty) +
           ",\"selectsAll\":" + Flag(k.selectsAll) + "}";
}

// The comma goes before each item but the first, so one item gives [a], two give [a,b] and an
// empty vector gives [].
template <class T, class F>
std::string List(const std::vector<T>& items, F&& each)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += each(items[i]);
    }
    return out + "]";
}

} // namespace

std::string WindowLayoutsJson()
{
    return List(WindowLayouts(), [](const WindowLayout* w) {
        return "{\"name\":" + Quoted(w->name) + ",\"title\":" + Quoted(w->title) +
               ",\"twips\":" + Rect(w->twips) + ",\"background\":" + Number(w->background) +
               ",\"firstFocus\":" + Quoted(w->firstFocus) + ",\"tabOrder\":" +
               List(w->tabOrder, [](const std::string& n) { return Quoted(n); }) +
               ",\"keys\":" + List(w->keys, Keys) + ",\"controls\":" +
               List(w->controls, [w](const LayoutRow& r) { return Control(*w, r); }) + "}";
    });
}
