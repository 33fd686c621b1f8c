// The main window's action table as both front ends read it.
#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The keys Chromium keeps for itself: a page never sees them.
const std::set<std::string> kBrowserKeeps = {"Ctrl+N",       "Ctrl+Shift+N",  "Ctrl+T",
                                             "Ctrl+Shift+T", "Ctrl+W",        "Ctrl+Shift+W",
                                             "Ctrl+Tab",     "Ctrl+Shift+Tab"};

TEST(MainMenu, EveryKeyABrowserKeepsHasAnotherInThePageThatNoActionUses)
{
    std::set<std::string> used;
    for (const MainActionRow& row : MainActionTable())
        for (const ActionKey& k : row.keys)
            if (k.portable) used.insert(k.portable);
    int replaced = 0;
    for (const MainActionRow& row : MainActionTable()) {
        bool kept = false;
        for (const ActionKey& k : row.keys)
            kept = kept || (k.portable && kBrowserKeeps.count(k.portable));
        EXPECT_EQ(kept, row.pageKey != nullptr) << row.name;
        if (!row.pageKey) continue;
        ++replaced;
        EXPECT_FALSE(kBrowserKeeps.count(row.pageKey)) << row.name;
        EXPECT_TRUE(used.insert(row.pageKey).second) << row.name << " " << row.pageKey;
    }
    EXPECT_EQ(replaced, 2);
}

TEST(MainMenu, NamesAreUniqueAndEveryTooltipNamesActionsThatExist)
{
    std::set<std::string> names;
    for (const MainActionRow& row : MainActionTable())
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    ASSERT_NE(FindMainAction("actLoad"), nullptr);
    EXPECT_STREQ(FindMainAction("actLoad")->text, "LOAD");
    EXPECT_EQ(FindMainAction("actNone"), nullptr);
    for (const ControlTip& t : MainControlTips()) {
        if (!t.actions) continue;
        std::string all = t.actions;
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = std::min(all.find(' ', at), all.size());
            EXPECT_NE(FindMainAction(all.substr(at, end - at).c_str()), nullptr) << t.control;
            at = end + 1;
        }
    }
}

} // namespace
