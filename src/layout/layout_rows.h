/*
 * Builds the LayoutRow values that the window tables are made of. Each factory goes through Of,
 * which fills the fields common to the kinds and leaves the others at their defaults; Option and
 * Image then set their extra ones. Checked, Disabled and Coloured take a finished row by value and
 * return it changed, so they can be wrapped round a factory call and round each other. Caption and
 * spoken text have the same type and their place differs by kind, so the compiler does not notice
 * when they are swapped.
 */
#pragma once

#include "layout/window_layout.h"

#include <string>
#include <utility>

// The tables' rows, each kind with the fields it uses.
struct MakeRow {
    // With spoken left out, SpokenText falls back to the caption.
    static LayoutRow Label(std::string name, std::u16string caption, LayoutRect twips,
                           std::u16string spoken = {})
    {
        return Of(ControlKind::Label, std::move(name), std::move(caption), twips,
                  std::move(spoken));
    }
    static LayoutRow CentredLabel(std::string name, std::u16string caption, LayoutRect twips)
    {
        return Of(ControlKind::CentredLabel, std::move(name), std::move(caption), twips);
    }
    static LayoutRow ClickLabel(std::string name, std::u16string caption, LayoutRect twips)
    {
        return Of(ControlKind::ClickLabel, std::move(name), std::move(caption), twips);
    }
    static LayoutRow CentredClickLabel(std::string name, std::u16string caption, LayoutRect twips)
    {
        return Of(ControlKind::CentredClickLabel, std::move(name), std::move(caption), twips);
    }
    // The second argument is the spoken name here, not a caption as in Label: the caption stays
    // empty because the box shows a text set later.
    static LayoutRow FieldLabel(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::FieldLabel, std::move(name), {}, twips, std::move(spoken));
    }
    // Takes both texts: the start text before the rectangle and the spoken name after it. Without
    // the latter, a screen reader would be given the start text as the box's name.
    static LayoutRow Box(std::string name, std::u16string text, LayoutRect twips,
                         std::u16string spoken)
    {
        return Of(ControlKind::TextBox, std::move(name), std::move(text), twips, std::move(spoken));
    }
    static LayoutRow TextView(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::TextView, std::move(name), {}, twips, std::move(spoken));
    }
    static LayoutRow Button(std::string name, std::u16string caption, LayoutRect twips)
    {
        return Of(ControlKind::Button, std::move(name), std::move(caption), twips);
    }
    // An option in the frame named group, its twips from the frame's; "" for the window.
    static LayoutRow Option(std::string name, std::u16string caption, LayoutRect twips,
                            std::string group = {})
    {
        // SpokenText finds the frame by this group name among the same window's rows. If no row
        // has that name, the option is spoken by its caption alone.
        LayoutRow r = Of(ControlKind::Option, std::move(name), std::move(caption), twips);
        r.group = std::move(group);
        return r;
    }
    // The caption stays empty, so spoken is the one text a screen reader can get for this row.
    static LayoutRow List(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::List, std::move(name), {}, twips, std::move(spoken));
    }
    static LayoutRow DropDown(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::DropDown, std::move(name), {}, twips, std::move(spoken));
    }
    static LayoutRow Frame(std::string name, std::u16string caption, LayoutRect twips)
    {
        return Of(ControlKind::Frame, std::move(name), std::move(caption), twips);
    }
    static LayoutRow ScrollBar(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::ScrollBar, std::move(name), {}, twips, std::move(spoken));
    }
    static LayoutRow Picture(std::string name, std::u16string spoken, LayoutRect twips)
    {
        return Of(ControlKind::Picture, std::move(name), {}, twips, std::move(spoken));
    }
    // An icon at its own size (scaled false) or drawn to fill its box.
    static LayoutRow Image(std::string name, std::u16string spoken, LayoutRect twips,
                           std::string icon, bool scaled = false)
    {
        LayoutRow r = Of(ControlKind::Image, std::move(name), {}, twips, std::move(spoken));
        r.icon = std::move(icon);
        r.scaled = scaled;
        return r;
    }
    // An option chosen as the window first opens.
    static LayoutRow Checked(LayoutRow row)
    {
        // Neither the row's kind nor the other options of its group are looked at, so the table
        // itself has to keep to one checked option per group.
        row.startChecked = true;
        return row;
    }
    // A control that takes no input until the program enables it.
    static LayoutRow Disabled(LayoutRow row)
    {
        row.startDisabled = true;
        return row;
    }
    // Sets both colours each time: leaving out foreground puts it back to kNoColour, even on a row
    // that an inner call had already given a text colour.
    static LayoutRow Coloured(LayoutRow row, int background, int foreground = kNoColour)
    {
        row.background = background;
        row.foreground = foreground;
        return row;
    }

private:
    // The strings come by value and are moved on, so a temporary passed by a table is not copied
    // on its way into the row. Fields without a parameter keep their defaults, among them
    // onlyInDim 0, which shows the control in both modes.
    static LayoutRow Of(ControlKind kind, std::string name, std::u16string caption,
                        LayoutRect twips, std::u16string spoken = {})
    {
        LayoutRow r;
        r.kind = kind;
        r.name = std::move(name);
        r.caption = std::move(caption);
        r.twips = twips;
        r.spoken = std::move(spoken);
        return r;
    }
};
