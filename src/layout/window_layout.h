#pragma once

#include <string>
#include <string_view>
#include <vector>

// A rectangle in twips (15 to a pixel at 100 %): from the top left of its window's client area,
// or of its frame for a control in a frame.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // One past the last twip, across and down.
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const LayoutRect&) const = default;
};

// A point, as a window's top left.
struct LayoutPoint {
    int x = 0;
    int y = 0;
    bool operator==(const LayoutPoint&) const = default;
};

// Where a window of width × height goes beside content (the main window's frame, or its centred
// content in full screen), all in one unit: to its right, else to its left, else at the edge of
// available on the side with more room; level with content's top, and within available as far
// as it fits.
LayoutPoint BesidePlace(const LayoutRect& content, int width, int height,
                        const LayoutRect& available);

// What a row of a window's layout makes.
enum class ControlKind {
    // A caption drawn from the top left of its box.
    Label,
    // A caption centred across the top of its box.
    CentredLabel,
    // A caption that acts on a click.
    ClickLabel,
    // The same, centred.
    CentredClickLabel,
    // A framed box showing a text the program sets (a path, a file's date).
    FieldLabel,
    // One line of input; its caption is its start text.
    TextBox,
    // A text to read and scroll, not to type into.
    TextView,
    Button,
    // An option button; the options of one frame, or of the window, choose one.
    Option,
    // A list of choices.
    List,
    // A list of choices that opens from one line.
    DropDown,
    // A group of options, its caption on its border.
    Frame,
    // A horizontal scroll bar.
    ScrollBar,
    // A picture area the scene draws into, of its own fixed size.
    Picture,
    // An icon, named by the row's icon.
    Image,
};

// A colour as 0xRRGGBB, or none: the window's own.
constexpr int kNoColour = -1;

// One control of a window: what it makes, its control name, its caption (what a label, button,
// option or frame shows, a box's start text), its rectangle in twips, what a screen reader speaks
// when that is not the caption, the frame it stands in ("" for the window), an image's icon (the
// picture resources/icons/<icon>.svg) and whether the image is drawn to fill its box (otherwise
// at 32 × 32 pixels at 100 %), and its background and text colours.
struct LayoutRow {
    ControlKind kind = ControlKind::Label;
    std::string name{};
    std::u16string caption{};
    LayoutRect twips{};
    std::u16string spoken{};
    std::string group{};
    std::string icon{};
    bool scaled = false;
    int background = kNoColour;
    int foreground = kNoColour;
    // An option chosen, a control disabled, as the window opens the first time.
    bool startChecked = false;
    bool startDisabled = false;
    // The display mode (gDim: 2 or 3) the control is shown in, hidden in the other; 0 in both.
    int onlyInDim = 0;
    bool operator==(const LayoutRow&) const = default;
};

// Whether row is shown while the display mode is dim.
inline bool ShownInDim(const LayoutRow& row, int dim)
{
    return row.onlyInDim == 0 || row.onlyInDim == dim;
}

// The keys of a box of a window, each target a control name ("" leaves the key to the box): Enter
// first does what a click on the button enterFirst does, then moves the focus to enter, or to
// enterWhenEmpty while the box is empty; Esc moves it to escape. A box that selectsAll selects
// its whole text as it takes the focus.
struct KeyRow {
    std::string box{};
    std::string enter{};
    std::string escape{};
    std::string enterFirst{};
    std::string enterWhenEmpty{};
    bool selectsAll = true;
    bool operator==(const KeyRow&) const = default;
};

// A window as both front ends lay it out: its form name, its title, its position on the screen
// and client size in twips, its background, its controls in the order they are made (which is
// the order of Tab where tabOrder is empty), its boxes' keys, its Tab order by control names and
// the control with the focus at first.
struct WindowLayout {
    std::string name{};
    std::u16string title{};
    LayoutRect twips{};
    int background = kNoColour;
    std::vector<LayoutRow> controls{};
    std::vector<KeyRow> keys{};
    std::vector<std::string> tabOrder{};
    // The control that has the focus as the window opens ("" for the first in Tab order).
    std::string firstFocus{};
    bool operator==(const WindowLayout&) const = default;
};

// Every window's layout, the main window first.
const std::vector<const WindowLayout*>& WindowLayouts();
// The layout of the window of that form name (frmMain, frmIdou, …, VectorDialog, …); a layout
// with no name and no controls for a name no window has.
const WindowLayout& WindowLayoutOf(std::string_view form);
// The row of that control name, or nullptr.
const LayoutRow* FindControl(const WindowLayout& window, std::string_view name);
// The keys of that box, or nullptr.
const KeyRow* FindKeys(const WindowLayout& window, std::string_view box);
// What a screen reader speaks of row: its spoken text; else, for an option in a frame, the
// frame's caption, a blank and its own; else its caption.
std::u16string SpokenText(const WindowLayout& window, const LayoutRow& row);
