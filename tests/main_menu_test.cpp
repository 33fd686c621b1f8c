// The main window's action table as both front ends read it.
#include "menu/main_menu.h"

#include "menu/action_keys.h"
#include "menu/context_menu.h"
#include "program/action_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The keys Chromium keeps for itself: a page never sees them.
const std::set<std::string> kBrowserKeeps = {"Ctrl+N",       "Ctrl+Shift+N",  "Ctrl+T",
                                             "Ctrl+Shift+T", "Ctrl+W",        "Ctrl+Shift+W",
                                             "Ctrl+Tab",     "Ctrl+Shift+Tab"};

// The first loop collects every portable key before the second looks at any row, so a clash
// between a page key and a desktop key is found whatever the order of the rows.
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
        // The check works both ways: a row with a kept key must give a page key, and a row without
        // one must not.
        EXPECT_EQ(kept, row.pageKey != nullptr) << row.name;
        if (!row.pageKey) continue;
        ++replaced;
        EXPECT_FALSE(kBrowserKeeps.count(row.pageKey)) << row.name;
        // insert() yields false for a key already in the set. As each page key joins the set, this
        // catches a clash with a desktop key as well as one with the page key of an earlier row.
        EXPECT_TRUE(used.insert(row.pageKey).second) << row.name << " " << row.pageKey;
    }
    // Pins how many rows carry a page key, so that adding or dropping one has to be matched here.
    // It also keeps the test from passing on an empty table.
    EXPECT_EQ(replaced, 2);
}

TEST(MainMenu, NamesAreUniqueAndEveryTooltipNamesActionsThatExist)
{
    std::set<std::string> names;
    for (const MainActionRow& row : MainActionTable())
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // ASSERT stops the test here on null, since the next line reads through the pointer.
    ASSERT_NE(FindMainAction("actLoad"), nullptr);
    EXPECT_STREQ(FindMainAction("actLoad")->text, "LOAD");
    EXPECT_EQ(FindMainAction("actNone"), nullptr);
    for (const ControlTip& t : MainControlTips()) {
        if (!t.actions) continue;
        std::string all = t.actions;
        // Splits the blank-separated names. For "actCopy actExport" the first end is 7 and at
        // moves to 8; the next find gives npos, which min cuts to the length 17, so at becomes 18
        // and the loop ends.
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = std::min(all.find(' ', at), all.size());
            EXPECT_NE(FindMainAction(all.substr(at, end - at).c_str()), nullptr) << t.control;
            at = end + 1;
        }
    }
}

// The entries of a menu in order: "|" for a separator, a submenu's title and then its entries
// after the title and "/", an action by its name.
std::vector<std::string> Flatten(const std::vector<MenuEntry>& entries,
                                 const std::string& prefix = {})
{
    std::vector<std::string> out;
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator: out.push_back(prefix + "|"); break;
        case MenuEntry::Kind::Submenu: {
            out.push_back(prefix + e.title);
            // The prefix grows with each level, so entries of a submenu cannot be mistaken for
            // top-level ones: a separator inside 練習問題 reads "練習問題/|", one outside it just "|".
            const std::vector<std::string> inner = Flatten(e.entries, prefix + e.title + "/");
            out.insert(out.end(), inner.begin(), inner.end());
            break;
        }
        case MenuEntry::Kind::Action:
        // A zoom step is written like a plain action, so the expected list does not tell the two
        // kinds apart.
        case MenuEntry::Kind::ZoomStep: out.push_back(prefix + e.action); break;
        }
    }
    return out;
}

// The whole menu is compared as one flat list, so a missing, extra or moved entry or separator
// fails, and so does an entry that changes its submenu. A change to the menu has to be repeated in
// the list.
TEST(ContextMenu, HoldsTheMovesFirstThenEveryEntryOfTheTableInTheDesktopsOrder)
{
    // clang-format off
    const std::vector<std::string> expected = {
        "点や直線を決めて移動",
        "点や直線を決めて移動/actMoveByVector", "点や直線を決めて移動/actTurnAboutCentre",
        "点や直線を決めて移動/actReflectInLine", "点や直線を決めて移動/actReflectInPoint",
        "点や直線を決めて移動/actScaleFromCentre", "actDrawFigure",
        "|", "actUndo", "actRedo", "actHistory", "|", "actPrint", "actExerciseSheet", "|",
        "速さ", "速さ/actPaceFast", "速さ/actPaceNormal", "速さ/actPaceSlow", "|",
        "actShowMotion", "actJoinPoints", "actPrimeNames", "actShowPeriod", "actPreviewMove",
        "actOneMove", "|",
        "練習問題", "練習問題/actExerciseTranslation", "練習問題/actExerciseRotation",
        "練習問題/actExerciseReflection", "練習問題/actExerciseMixed", "練習問題/|",
        "練習問題/actShowAnswer", "練習問題/actStopExercise", "練習問題/|",
        "練習問題/actMoreTurns", "|",
        "actGrid", "actWideView", "|",
        "actCopy", "actExport", "|",
        "表示倍率", "表示倍率/actZoomIn", "表示倍率/actZoomOut", "表示倍率/actZoomReset", "表示倍率/|",
        "表示倍率/actZoom100", "表示倍率/actZoom125", "表示倍率/actZoom150", "表示倍率/actZoom200",
        "表示倍率/actZoom250", "表示倍率/actZoom300",
        "actFullScreen",
    };
    // clang-format on
    EXPECT_EQ(Flatten(ContextMenuEntries()), expected);
}

TEST(ContextMenu, TheSubmenusAreNamedAndShowTheirTipsAsTheDesktopsDo)
{
    struct Row {
        const char* menuName;
        bool tipsShown;
    };
    std::vector<Row> seen;
    for (const MenuEntry& e : ContextMenuEntries())
        if (e.kind == MenuEntry::Kind::Submenu) seen.push_back({e.menuName.c_str(), e.tipsShown});
    // The loop below indexes expected by the size of seen, so a different number of submenus must
    // stop the test first.
    ASSERT_EQ(seen.size(), 4u);
    const Row expected[] = {
        {"MoveMenu", true}, {"PaceMenu", true}, {"ExerciseMenu", true}, {"ZoomMenu", false}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Both sides are char pointers; EXPECT_EQ would compare their addresses instead of the
        // text.
        EXPECT_STREQ(seen[i].menuName, expected[i].menuName);
        EXPECT_EQ(seen[i].tipsShown, expected[i].tipsShown) << expected[i].menuName;
    }
    EXPECT_EQ(ZoomStepText(125), "125 %");
}

// The keys are compared as a vector, so their order counts, and an empty list states that the
// action has no key in the page.
struct PageKeyRow {
    const char* action;
    std::vector<std::string> keys;
};
// googletest finds this by argument lookup and prints the action's name for a failing row.
void PrintTo(const PageKeyRow& row, std::ostream* os) { *os << row.action; }

class PageKeysOfARow : public ::testing::TestWithParam<PageKeyRow> {};

TEST_P(PageKeysOfARow, AreTheDesktopsOrThePageKeyInsteadAndTheFirstIsShown)
{
    const MainActionRow* row = FindMainAction(GetParam().action);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(PageKeys(*row), GetParam().keys);
}

// The last argument names each case after its action. googletest wants these names unique, so an
// action can have only one row here.
INSTANTIATE_TEST_SUITE_P(MainMenu, PageKeysOfARow,
                         ::testing::Values(PageKeyRow{"actUndo", {"Ctrl+Z"}},
                                           PageKeyRow{"actRedo", {"Ctrl+Y", "Ctrl+Shift+Z"}},
                                           PageKeyRow{"actHistory", {"Ctrl+H"}},
                                           PageKeyRow{"actShowPeriod", {"Ctrl+Alt+Shift+N"}},
                                           PageKeyRow{"actMoveByVector", {"Ctrl+Alt+Shift+T"}},
                                           PageKeyRow{"actZoomIn", {"Ctrl++", "Ctrl+="}},
                                           PageKeyRow{"actFullScreen", {"F11"}},
                                           PageKeyRow{"actCopy", {"Ctrl+C"}},
                                           PageKeyRow{"actMenu", {"Menu", "Shift+F10"}},
                                           PageKeyRow{"actPaceFast", {}}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST(MainMenu, AControlsTipNamesTheKeysOfItsActionsInBrackets)
{
    const auto tipOf = [](const char* control) {
        for (const ControlTip& t : MainControlTips())
            if (std::string(t.control) == control) return t;
        // An unknown control gets an empty tip without actions, so a misspelt name shows up as a
        // wrong text in the checks.
        return ControlTip{control, "", nullptr};
    };
    const auto pageKey = [](const std::string& action) {
        const MainActionRow* row = FindMainAction(action.c_str());
        const std::vector<std::string> keys = row ? PageKeys(*row) : std::vector<std::string>{};
        // The first key is the one a tip shows. An unknown action or one without keys gives an
        // empty string, which also avoids calling front() on an empty vector.
        return keys.empty() ? std::string() : keys.front();
    };
    EXPECT_EQ(ControlTipText(tipOf("cmdHelp"), pageKey), "使い方の説明を表示します（F1）");
    // With no key to name, the brackets are left out altogether.
    EXPECT_EQ(ControlTipText(tipOf("lstZukei"), pageKey), "表示する図形を選びます");
    const std::string cood = ControlTipText(tipOf("pctCood"), pageKey);
    // Looks only for the end of the tip: the keys of both actions stand in one pair of brackets,
    // joined by "、".
    EXPECT_NE(cood.find("出ます（Ctrl+C、Ctrl+E）"), std::string::npos) << cood;
    // A key the front end does not have is left out.
    EXPECT_EQ(ControlTipText(tipOf("pctCood"),
                             [](const std::string& a) { return a == "actExport" ? "E" : ""; })
                  .substr(std::string(tipOf("pctCood").tip).size()),
              "（E）");
}

// Each checkable or exercise entry of the table has its meaning in the program's rules, and no
// rule names an entry the table lacks.
TEST(MainMenu, EveryPaceAidAndExerciseEntryHasItsRule)
{
    // A multiset keeps duplicates. An action ruled twice, in one table or in two, then fails to
    // match its single row, where a plain set would hide it.
    std::multiset<std::string> ruled;
    for (const PaceAction& p : PaceActions()) ruled.insert(p.action);
    for (const LessonAidAction& a : LessonAidActions()) ruled.insert(a.action);
    for (const ExerciseAction& e : ExerciseActions()) ruled.insert(e.action);
    for (const char* a : ExerciseRunningActions()) ruled.insert(a);
    for (const ViewAction& v : ViewActions()) ruled.insert(v.action);
    std::multiset<std::string> placed;
    for (const MainActionRow& row : MainActionTable())
        if (row.place == ActionPlace::PaceMenu || row.place == ActionPlace::CheckMenu ||
            row.place == ActionPlace::ViewCheck || row.place == ActionPlace::ExerciseMenu ||
            row.place == ActionPlace::ExerciseCheckMenu)
            placed.insert(row.name);
    EXPECT_EQ(ruled, placed);
    for (const PaceAction& p : PaceActions())
        EXPECT_EQ(FindMainAction(p.action)->place, ActionPlace::PaceMenu) << p.action;
    // A check stands among the aids, or in 練習問題 when it is the exercises' own.
    for (const LessonAidAction& a : LessonAidActions()) {
        const ActionPlace place = FindMainAction(a.action)->place;
        EXPECT_TRUE(place == ActionPlace::CheckMenu || place == ActionPlace::ExerciseCheckMenu)
            << a.action;
    }
    // The loop above accepts either place for any aid, so this line is what holds actMoreTurns to
    // the exercises' menu.
    EXPECT_EQ(FindMainAction("actMoreTurns")->place, ActionPlace::ExerciseCheckMenu);
    for (const ViewAction& v : ViewActions()) {
        EXPECT_EQ(FindMainAction(v.action)->place, ActionPlace::ViewCheck) << v.action;
        // Compares addresses: the lookup must return the table's own element, not a copy, and a
        // second row with the same name would fail because only one of them can be found.
        EXPECT_EQ(FindViewAction(v.action), &v);
    }
    // actJoinPoints is a real action but not one of the view's, so the lookup must not fall back
    // on the other tables.
    EXPECT_EQ(FindViewAction("actJoinPoints"), nullptr);
}

} // namespace
