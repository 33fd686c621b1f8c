/*
 * Holds the boxes of each move's dialog and derives the dialog's window layout from them. The
 * table lists boxes in the order of the move's values, while each box's line gives its place on
 * the screen; WindowOf sorts pointers to the boxes, so both orders stay available.
 * MoveDialogWindowLayout builds the windows for all moves on its first call and afterwards hands
 * out references to them. A LessonMove serves as the index into both arrays, so the table must
 * follow the order of its enumerators.
 */
#include "layout/move_dialog_table.h"

#include "layout/layout_rows.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The column, in twips: one line every 480 from the top, the label's top 75 below its box's.
constexpr int kTop = 120;
constexpr int kLine = 480;
// The tops of kLabel and kBox are offsets within a line, which Down shifts into place; those of
// kOK and kCancel are final positions in the window.
constexpr LayoutRect kLabel{120, 75, 1095, 255};
constexpr LayoutRect kBox{1320, 0, 1335, 405};
constexpr LayoutRect kOK{2880, 120, 1335, 495};
constexpr LayoutRect kCancel{2880, 720, 1335, 495};
// The buttons end at 2880 + 1335 = 4215; 120 more gives the right side the margin the labels have
// on the left.
constexpr int kWidth = 4335;

LayoutRect Down(LayoutRect r, int by)
{
    r.top += by;
    return r;
}

// The options of a turn's direction, on the lines of the axis's y and z, shown in 2D only.
constexpr int kDirectionLine = 4;
constexpr LayoutRect kDirection{240, 15, 2535, 375};
// Must equal a box name in the rotation's table, since the Tab order is searched for it.
constexpr const char* kDirectionBefore = "txtAngle";

// Runs after the Tab order is filled, because it inserts into the middle of it.
void AddDirectionOptions(WindowLayout& w)
{
    // 120 + 4 * 480 = 2040, so with kDirection's own 15 the first option stands at 2055 and the
    // second, a line lower, at 2535.
    const int top = kTop + kDirectionLine * kLine;
    LayoutRow counter =
        MakeRow::Option("optCounterClockwise", u"反時計回り", Down(kDirection, top));
    counter.startChecked = true;
    LayoutRow clockwise =
        MakeRow::Option("optClockwise", u"時計回り", Down(kDirection, top + kLine));
    for (LayoutRow* r : {&counter, &clockwise}) {
        r->onlyInDim = 2;
        w.controls.push_back(*r);
    }
    // If the name were not found, at would be the end and the options would come after the buttons
    // in Tab order.
    const auto at = std::find(w.tabOrder.begin(), w.tabOrder.end(), kDirectionBefore);
    w.tabOrder.insert(at, {"optCounterClockwise", "optClockwise"});
}

WindowLayout WindowOf(LessonMove move, const MoveDialogLayout& dialog)
{
    std::vector<const MoveBox*> column;
    for (const MoveBox& b : dialog.boxes) column.push_back(&b);
    // The sort is not stable, so the boxes of one dialog need different line numbers for a defined
    // order.
    std::sort(column.begin(), column.end(),
              [](const MoveBox* a, const MoveBox* b) { return a->line < b->line; });
    const int lines = static_cast<int>(column.size());
    WindowLayout w;
    w.name = dialog.name;
    w.title = dialog.title;
    // The taller of column and buttons decides the height: three boxes need 120 + 1440 + 60 =
    // 1620, more than the buttons' 1215 + 240 = 1455, while two would need just 1140.
    w.twips = {100, 1000, kWidth, std::max(kTop + lines * kLine + 60, kCancel.Bottom() + 240)};
    int top = kTop;
    for (size_t i = 0; i < column.size(); ++i) {
        const MoveBox& b = *column[i];
        const int dim =
            SpaceOnlyValue(move, static_cast<std::size_t>(&b - dialog.boxes.data())) ? 3 : 0;
        // Drops the leading "txt", so txtAngle gets the label lblAngle. Names must have at least
        // three characters, or substr throws.
        LayoutRow label = MakeRow::Label("lbl" + b.name.substr(3), b.caption, Down(kLabel, top));
        LayoutRow box = MakeRow::Box(b.name, u"", Down(kBox, top), b.caption);
        label.onlyInDim = box.onlyInDim = dim;
        w.controls.push_back(std::move(label));
        w.controls.push_back(std::move(box));
        const std::string next = i + 1 < column.size() ? column[i + 1]->name : "cmdOK";
        w.keys.push_back({.box = b.name, .enter = next, .escape = "cmdCancel"});
        w.tabOrder.push_back(b.name);
        top += kLine;
    }
    w.controls.push_back(MakeRow::Button("cmdOK", u"ＯＫ", kOK));
    w.controls.push_back(MakeRow::Button("cmdCancel", u"キャンセル", kCancel));
    w.tabOrder.push_back("cmdOK");
    w.tabOrder.push_back("cmdCancel");
    // The buttons are already in the list, so front() is valid even for a dialog without boxes.
    w.firstFocus = w.tabOrder.front();
    if (move == LessonMove::CentreRotation) AddDirectionOptions(w);
    return w;
}

} // namespace

const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move)
{
    // clang-format off
    static const MoveDialogLayout layouts[] = {
        {"VectorDialog", u"ベクトルで平行移動", {
             {"txtVectorX", u"x 方向", false, -1, 0},
             {"txtVectorY", u"y 方向", false, -1, 1},
             {"txtVectorZ", u"z 方向", false, -1, 2},
             {"txtCount", u"回数", true, -1, 3},
         }},
        // The angle stands below the axis but is checked before it.
        {"CentreRotationDialog", u"点を中心に回転", {
             {"txtCentreX", u"中心 x", false, 0, 0},
             {"txtCentreY", u"中心 y", false, 0, 1},
             {"txtCentreZ", u"中心 z", false, 0, 2},
             {"txtAngle", u"角度（度）", false, -1, 6},
             {"txtAxisX", u"軸 x", false, -1, 3},
             {"txtAxisY", u"軸 y", false, -1, 4},
             {"txtAxisZ", u"軸 z", false, -1, 5},
             {"txtCount", u"回数", true, -1, 7},
         }},
        {"LineReflectionDialog", u"直線について対称", {
             {"txtPoint1X", u"点1 x", false, 0, 0},
             {"txtPoint1Y", u"点1 y", false, 0, 1},
             {"txtPoint2X", u"点2 x", false, 1, 2},
             {"txtPoint2Y", u"点2 y", false, 1, 3},
         }},
        {"PointReflectionDialog", u"点について対称", {
             {"txtCentreX", u"中心 x", false, 0, 0},
             {"txtCentreY", u"中心 y", false, 0, 1},
             {"txtCentreZ", u"中心 z", false, 0, 2},
         }},
        {"DilationDialog", u"点を中心に拡大縮小", {
             {"txtCentreX", u"中心 x", false, 0, 0},
             {"txtCentreY", u"中心 y", false, 0, 1},
             {"txtCentreZ", u"中心 z", false, 0, 2},
             {"txtFactor", u"倍率", false, -1, 3},
             {"txtCount", u"回数", true, -1, 4},
         }},
    };
    // clang-format on
    static_assert(std::size(layouts) == kLessonMoveCount);
    // The static_assert above checks the number of entries, not their order.
    return layouts[static_cast<std::size_t>(move)];
}

const WindowLayout& MoveDialogWindowLayout(LessonMove move)
{
    // Built once and then unchanged, so WindowLayouts can keep pointers to the elements.
    static const auto windows = [] {
        std::array<WindowLayout, kLessonMoveCount> w;
        for (std::size_t i = 0; i < w.size(); ++i)
            w[i] = WindowOf(static_cast<LessonMove>(i),
                            MoveDialogLayoutOf(static_cast<LessonMove>(i)));
        return w;
    }();
    return windows[static_cast<std::size_t>(move)];
}
