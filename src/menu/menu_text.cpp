#include "menu/menu_text.h"

#include "menu/context_menu.h"
#include "menu/main_menu.h"
#include "text/string_ops.h"

#include <algorithm>

namespace {

// The top-level entries whose texts are the entries' names.
bool NamesAnEntry(const std::string& action) { return action == "actUndo" || action == "actRedo"; }

// A cut never parts a surrogate pair.
bool StartsACharacter(const std::u16string& text, std::size_t at)
{
    return at == 0 || at >= text.size() || text[at] < 0xDC00 || text[at] > 0xDFFF;
}

} // namespace

double MenuTextRoom(const MenuTextWidth& width)
{
    double room = 0;
    for (const MenuEntry& e : ContextMenuEntries()) {
        std::string text;
        if (e.kind == MenuEntry::Kind::Submenu) text = e.title;
        else if (e.kind == MenuEntry::Kind::Action && !NamesAnEntry(e.action)) {
            if (const MainActionRow* row = FindMainAction(e.action.c_str())) text = row->text;
        }
        if (!text.empty()) room = std::max(room, width(FromUtf8(text)));
    }
    return room;
}

std::u16string FitMenuText(const std::u16string& text, double room, const MenuTextWidth& width)
{
    if (width(text) <= room) return text;
    const std::u16string ellipsis = u"…";
    // Widths grow with the length, so the first beginning that fits from the longest down is it.
    for (std::size_t n = text.size(); n-- > 0;) {
        if (!StartsACharacter(text, n)) continue;
        std::u16string cut = text.substr(0, n) + ellipsis;
        if (width(cut) <= room) return cut;
    }
    return ellipsis;
}
