/*
 * Checks the layout tables first for rules that hold across windows, then for exact results in
 * single ones. The first tests walk WindowLayouts() and hold each control, key row and tab name
 * against FindControl and FindKeys, so a window added to that list comes under the same rules.
 * Later ones go through the lesson moves, following Enter and Tab down each dialog, and compare a
 * few places with exact figures. BesidePlace is tested apart, on plain rectangles.
 */
#include "layout/window_layout.h"

#include "geometry/lesson_moves.h"
#include "layout/form_layouts.h"
#include "layout/move_dialog_table.h"
#include "support/core_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Where(const WindowLayout& w, const std::string& control)
{
    return w.name + "/" + control;
}

TEST(WindowLayout, EachWindowHasAFormNameOfItsOwnAndIsFoundByIt)
{
    std::set<std::string> names;
    for (const WindowLayout* w : WindowLayouts()) {
        EXPECT_FALSE(w->name.empty());
        EXPECT_TRUE(names.insert(w->name).second) << w->name;
        // Compares addresses: the lookup must give the very entry that is in the list, not another
        // layout of the same content.
        EXPECT_EQ(&WindowLayoutOf(w->name), w);
        EXPECT_FALSE(w->title.empty()) << w->name;
        EXPECT_GT(w->twips.width, 0) << w->name;
        EXPECT_GT(w->twips.height, 0) << w->name;
    }
    EXPECT_EQ(WindowLayouts().front(), &frmMainLayout());
    // The list holds eleven windows besides one for each lesson move, so adding a window of
    // another kind means raising this number.
    EXPECT_EQ(WindowLayouts().size(), 11 + kLessonMoveCount);
    EXPECT_TRUE(WindowLayoutOf("frmNothing").name.empty());
    EXPECT_TRUE(WindowLayoutOf("frmNothing").controls.empty());
}

TEST(WindowLayout, EveryControlHasANameOfItsOwnInItsWindowAndSomethingToSpeak)
{
    for (const WindowLayout* w : WindowLayouts()) {
        std::set<std::string> names;
        for (const LayoutRow& r : w->controls) {
            EXPECT_FALSE(r.name.empty()) << w->name;
            EXPECT_TRUE(names.insert(r.name).second) << Where(*w, r.name);
            // FindControl gives at most one row for a name, so of two rows sharing one, at least
            // one would fail here.
            EXPECT_EQ(FindControl(*w, r.name), &r);
            EXPECT_FALSE(SpokenText(*w, r).empty()) << Where(*w, r.name);
            // Only an image has an icon, and every image has one.
            EXPECT_EQ(r.kind == ControlKind::Image, !r.icon.empty()) << Where(*w, r.name);
        }
        EXPECT_EQ(FindControl(*w, "nothing"), nullptr);
    }
}

// A control in a frame lies inside the frame, which comes before it; every other control lies
// inside its window's client area.
TEST(WindowLayout, EveryRowLiesInsideItsWindowOrItsFrame)
{
    for (const WindowLayout* w : WindowLayouts()) {
        std::set<std::string> framesSoFar;
        for (const LayoutRow& r : w->controls) {
            SCOPED_TRACE(Where(*w, r.name));
            // Positions are relative to the container, so the bounds start at 0, 0 and only the
            // container's width and height count. For a control in a frame they become the frame's
            // size: a left of 120 is measured from the frame's edge, wherever the frame stands in
            // the window.
            LayoutRect inside{0, 0, w->twips.width, w->twips.height};
            if (!r.group.empty()) {
                const LayoutRow* frame = FindControl(*w, r.group);
                ASSERT_NE(frame, nullptr);
                EXPECT_EQ(frame->kind, ControlKind::Frame);
                EXPECT_TRUE(framesSoFar.count(r.group));
                inside.width = frame->twips.width;
                inside.height = frame->twips.height;
            }
            EXPECT_GT(r.twips.width, 0);
            EXPECT_GT(r.twips.height, 0);
            EXPECT_GE(r.twips.left, 0);
            EXPECT_GE(r.twips.top, 0);
            EXPECT_LE(r.twips.Right(), inside.width);
            EXPECT_LE(r.twips.Bottom(), inside.height);
            // Added after the row's own checks, so a frame that names itself as its group fails
            // too.
            if (r.kind == ControlKind::Frame) framesSoFar.insert(r.name);
        }
    }
}

TEST(WindowLayout, EveryKeyAndTabNameIsAControlOfItsWindow)
{
    for (const WindowLayout* w : WindowLayouts()) {
        std::set<std::string> boxes;
        for (const KeyRow& k : w->keys) {
            SCOPED_TRACE(Where(*w, k.box));
            EXPECT_NE(FindControl(*w, k.box), nullptr);
            EXPECT_TRUE(boxes.insert(k.box).second);
            EXPECT_EQ(FindKeys(*w, k.box), &k);
            // An empty target means the key has none and is passed over; a target that is given
            // must be a control of the same window.
            for (const std::string& target : {k.enter, k.escape, k.enterWhenEmpty}) {
                if (!target.empty()) { EXPECT_NE(FindControl(*w, target), nullptr) << target; }
            }
            if (!k.enterFirst.empty()) {
                const LayoutRow* button = FindControl(*w, k.enterFirst);
                ASSERT_NE(button, nullptr) << k.enterFirst;
                EXPECT_EQ(button->kind, ControlKind::Button);
            }
        }
        std::set<std::string> tabs;
        for (const std::string& name : w->tabOrder) {
            EXPECT_NE(FindControl(*w, name), nullptr) << Where(*w, name);
            EXPECT_TRUE(tabs.insert(name).second) << Where(*w, name);
        }
        EXPECT_EQ(FindKeys(*w, "nothing"), nullptr);
    }
}

struct SpokenRow {
    const char* window;
    const char* control;
    std::u16string spoken;
};

TEST(WindowLayout, SpeaksTheSpokenTextTheFrameWithTheOptionOrTheCaption)
{
    const SpokenRow rows[] = {
        {"frmMain", "opt2D", u"表示モード ２次元表示"},
        {"frmMain", "optMaruoff", u"頂点の丸 なし"},
        {"frmMain", "Frame1", u"表示モード"},
        {"frmMain", "imgIdou", u"平行移動をもう一度"},
        {"frmIdou", "optXjiku", u"ｘ軸方向"},
        {"frmIdou", "txtKyori", u"移動量"},
        {"frmIdou", "cmdOK", u"ＯＫ"},
        {"frmEdit", "lblChouten", u"選んだ頂点"},
    };
    for (const SpokenRow& r : rows) {
        const WindowLayout& w = WindowLayoutOf(r.window);
        const LayoutRow* row = FindControl(w, r.control);
        ASSERT_NE(row, nullptr) << r.control;
        EXPECT_EQ(SpokenText(w, *row), r.spoken) << r.window << "/" << r.control;
    }
}

// Enter from the first box of the column runs through every box, each lower than the last, to
// ＯＫ; Esc goes to キャンセル; Tab takes the same way, then キャンセル.
TEST(WindowLayout, EachMoveDialogRunsDownItsColumnToOK)
{
    CoreEnv env;
    for (std::size_t i = 0; i < kLessonMoveCount; ++i) {
        const auto move = static_cast<LessonMove>(i);
        const MoveDialogLayout& dialog = MoveDialogLayoutOf(move);
        const WindowLayout& w = MoveDialogWindowLayout(move);
        SCOPED_TRACE(w.name);
        EXPECT_EQ(&WindowLayoutOf(dialog.name), &w);
        EXPECT_EQ(w.title, dialog.title);
        EXPECT_EQ(dialog.boxes.size(), LessonMoveBoxValues(StoredLessonMove(move)).size());
        std::vector<std::string> way;
        int above = -1;
        // Walks the Enter chain from the first tab stop; the step reads the key row that the body
        // has already asserted to exist.
        for (std::string at = w.tabOrder.front(); at != "cmdOK"; at = FindKeys(w, at)->enter) {
            // Stops a chain that loops and never reaches cmdOK, which would otherwise run for
            // ever; the exact length is checked after the loop.
            ASSERT_LE(way.size(), dialog.boxes.size());
            ASSERT_NE(FindKeys(w, at), nullptr) << at;
            EXPECT_EQ(FindKeys(w, at)->escape, "cmdCancel");
            const LayoutRow* box = FindControl(w, at);
            EXPECT_EQ(box->kind, ControlKind::TextBox);
            EXPECT_GT(box->twips.top, above);
            above = box->twips.top;
            way.push_back(at);
        }
        EXPECT_EQ(way.size(), dialog.boxes.size());
        way.push_back("cmdOK");
        way.push_back("cmdCancel");
        // Tab takes the boxes and buttons in that order, with a turn's options before its angle.
        std::vector<std::string> boxesAndButtons;
        for (const std::string& name : w.tabOrder)
            if (FindControl(w, name)->kind != ControlKind::Option) boxesAndButtons.push_back(name);
        EXPECT_EQ(boxesAndButtons, way);
        if (move == LessonMove::CentreRotation) {
            const auto angle = std::find(w.tabOrder.begin(), w.tabOrder.end(), "txtAngle");
            // Makes sure there are two entries before the angle, as the next lines step back by
            // two.
            ASSERT_GE(angle - w.tabOrder.begin(), 2);
            EXPECT_EQ(*(angle - 2), "optCounterClockwise");
            EXPECT_EQ(*(angle - 1), "optClockwise");
        }
        for (const MoveBox& b : dialog.boxes) {
            const LayoutRow* box = FindControl(w, b.name);
            ASSERT_NE(box, nullptr) << b.name;
            EXPECT_EQ(box->spoken, b.caption);
            // Drops the three-letter prefix to find the label: txtCentreX belongs to lblCentreX.
            const LayoutRow* label = FindControl(w, "lbl" + b.name.substr(3));
            ASSERT_NE(label, nullptr) << b.name;
            EXPECT_EQ(label->caption, b.caption);
            EXPECT_LT(label->twips.Right(), box->twips.left);
        }
    }
}

struct PlacedRow {
    LessonMove move;
    const char* control;
    LayoutRect twips;
};

TEST(WindowLayout, AMoveDialogsLinesAre480TwipsApart)
{
    const PlacedRow rows[] = {
        {LessonMove::CentreRotation, "txtCentreX", {1320, 120, 1335, 405}},
        {LessonMove::CentreRotation, "lblCentreX", {120, 195, 1095, 255}},
        {LessonMove::CentreRotation, "txtAngle", {1320, 3000, 1335, 405}},
        {LessonMove::CentreRotation, "txtCount", {1320, 3480, 1335, 405}},
        {LessonMove::PointReflection, "cmdCancel", {2880, 720, 1335, 495}},
    };
    for (const PlacedRow& r : rows) {
        const LayoutRow* row = FindControl(MoveDialogWindowLayout(r.move), r.control);
        ASSERT_NE(row, nullptr) << r.control;
        EXPECT_EQ(row->twips, r.twips) << r.control;
    }
    // Eight lines, or room below キャンセル for three.
    EXPECT_EQ(MoveDialogWindowLayout(LessonMove::CentreRotation).twips,
              (LayoutRect{100, 1000, 4335, 4020}));
    // Three lines end at 120 + 2 × 480 + 405 = 1485, and 135 more gives 1620; the eight lines
    // above end at 3885, and the same 135 gives 4020.
    EXPECT_EQ(MoveDialogWindowLayout(LessonMove::PointReflection).twips,
              (LayoutRect{100, 1000, 4335, 1620}));
}

TEST(BesidePlace, PutsAWindowBesideTheContentOnTheSideWithRoom)
{
    const LayoutRect screen{0, 0, 1920, 1080};
    struct Row {
        const char* name;
        LayoutRect content;
        LayoutPoint place;
    };
    // The window placed is 260 wide and 320 high. In the second row the right side has only 20
    // left, so it goes to 1300 - 260 = 1040. Where neither side has 260, it overlaps the content
    // at the screen edge of the roomier side: 220 on the right against 100 on the left gives 1920
    // - 260 = 1660. Vertically it follows the content's top, held between 0 and 1080 - 320 = 760.
    const Row rows[] = {
        {"room_on_the_right", {0, 0, 640, 376}, {640, 0}},
        {"room_on_the_left_only", {1300, 100, 600, 376}, {1040, 100}},
        {"no_room_more_on_the_right", {100, 0, 1600, 940}, {1660, 0}},
        {"no_room_more_on_the_left", {220, 0, 1600, 940}, {0, 0}},
        {"kept_above_the_bottom", {0, 900, 640, 100}, {640, 760}},
        {"kept_below_the_top", {0, -40, 640, 376}, {640, 0}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BesidePlace(r.content, 260, 320, screen), r.place) << r.name;
}

} // namespace
