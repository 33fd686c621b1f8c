/*
 * Gathers the window tables into one list and answers lookups in it by name. The list holds
 * pointers to layouts owned by the functions that return them. Lookups are linear and exact, and
 * the first match wins. BesidePlace stands apart and works on its arguments alone.
 */
#include "layout/window_layout.h"

#include "layout/form_layouts.h"
#include "layout/move_dialog_table.h"

#include <algorithm>

const std::vector<const WindowLayout*>& WindowLayouts()
{
    static const std::vector<const WindowLayout*> windows = [] {
        std::vector<const WindowLayout*> w = {
            &frmMainLayout(),   &frmIdouLayout(),   &frmRotateLayout(),     &frmScaleLayout(),
            &frmTaishoLayout(), &frmSetteiLayout(), &frmEditLayout(),       &frmLoadLayout(),
            &frmSaveLayout(),   &frmHelpLayout(),   &HistoryWindowLayout(),
        };
        // Every move's dialog follows the fixed windows, so a new LessonMove counted in
        // kLessonMoveCount joins the list without a change here.
        for (std::size_t i = 0; i < kLessonMoveCount; ++i)
            w.push_back(&MoveDialogWindowLayout(static_cast<LessonMove>(i)));
        return w;
    }();
    return windows;
}

const WindowLayout& WindowLayoutOf(std::string_view form)
{
    for (const WindowLayout* w : WindowLayouts())
        if (w->name == form) return *w;
    // Static because a reference to it is returned; callers can tell it by its empty name.
    static const WindowLayout none;
    return none;
}

const LayoutRow* FindControl(const WindowLayout& window, std::string_view name)
{
    for (const LayoutRow& r : window.controls)
        if (r.name == name) return &r;
    return nullptr;
}

const KeyRow* FindKeys(const WindowLayout& window, std::string_view box)
{
    for (const KeyRow& k : window.keys)
        if (k.box == box) return &k;
    return nullptr;
}

std::u16string SpokenText(const WindowLayout& window, const LayoutRow& row)
{
    if (!row.spoken.empty()) return row.spoken;
    if (row.kind == ControlKind::Option && !row.group.empty())
        if (const LayoutRow* frame = FindControl(window, row.group))
            return frame->caption + u' ' + row.caption;
    return row.caption;
}

LayoutPoint BesidePlace(const LayoutRect& content, int width, int height,
                        const LayoutRect& available)
{
    const int roomRight = available.Right() - content.Right();
    const int roomLeft = content.left - available.left;
    // With available from 0 to 1920 and content from 500 to 1500, a width of 450 does not fit into
    // the 420 on the right but does into the 500 on the left, so x is 50.
    int x = 0;
    if (roomRight >= width) x = content.Right();
    else if (roomLeft >= width) x = content.left - width;
    else x = roomRight >= roomLeft ? available.Right() - width : available.left;
    // A window taller than available would put the lower limit above the upper one, which
    // std::clamp does not allow; the max then pins it to available's top.
    const int lowest = std::max(available.top, available.Bottom() - height);
    return {x, std::clamp(content.top, available.top, lowest)};
}
