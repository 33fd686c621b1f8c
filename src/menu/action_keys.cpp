/*
 * Turns action-table keys into page text: PageKeys falls back on PageStandardKey for standard
 * keys, while ControlTipText reads no table and gets its keys through keyOf.
 */
#include "menu/action_keys.h"

#include <algorithm>

const char* PageStandardKey(StandardKey key)
{
    switch (key) {
    case StandardKey::Undo: return "Ctrl+Z";
    case StandardKey::Redo: return "Ctrl+Shift+Z";
    case StandardKey::Print: return "Ctrl+P";
    case StandardKey::Copy: return "Ctrl+C";
    case StandardKey::ZoomIn: return "Ctrl++";
    case StandardKey::ZoomOut: return "Ctrl+-";
    case StandardKey::FullScreen: return "F11";
    case StandardKey::HelpContents: return "F1";
    case StandardKey::Open: return "Ctrl+O";
    case StandardKey::Save: return "Ctrl+S";
    case StandardKey::Quit: return "Ctrl+Q";
    }
    return "";
}

// For actRedo the keys Ctrl+Y, Ctrl+Shift+Z and the standard Redo give two entries, as Redo
// repeats the second; the order of the row is kept.
std::vector<std::string> PageKeys(const MainActionRow& row)
{
    if (row.pageKey) return {row.pageKey};
    std::vector<std::string> keys;
    for (const ActionKey& k : row.keys) {
        const std::string key = k.portable ? k.portable : PageStandardKey(k.standard);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

std::string ControlTipText(const ControlTip& tip,
                           const std::function<std::string(const std::string& action)>& keyOf)
{
    std::string keys;
    const std::string actions = tip.actions ? tip.actions : "";
    for (std::size_t at = 0; at < actions.size();) {
        // After the last name find gives npos, which min brings down to the size; at then becomes
        // size + 1 and the loop ends.
        const std::size_t end = std::min(actions.find(' ', at), actions.size());
        const std::string key = end > at ? keyOf(actions.substr(at, end - at)) : std::string();
        if (!key.empty()) keys += (keys.empty() ? "" : "、") + key;
        at = end + 1;
    }
    return keys.empty() ? tip.tip : std::string(tip.tip) + "（" + keys + "）";
}
