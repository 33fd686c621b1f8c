/*
 * Holds the one table that describes the move dialogs, a layout per LessonMove, and hands out a
 * layout by the enum's value. Within a layout the rows stand in the order of the check's values,
 * while the last number of each row gives its line on the screen, so the two orders can differ.
 */
#include "ui/dialogs/move_dialog_table.h"

#include <iterator>

// The table is built on the first call and lives until the program ends, so a dialog may keep the
// reference it gets.
const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move)
{
    // clang-format off
    static const MoveDialogLayout layouts[] = {
        {"VectorDialog", "ベクトルで平行移動", {
             {"txtVectorX", "x 方向", false, -1, 0},
             {"txtVectorY", "y 方向", false, -1, 1},
             {"txtVectorZ", "z 方向", false, -1, 2},
             {"txtCount", "回数", true, -1, 3},
         }},
        // The angle stands below the axis but is checked before it.
        {"CentreRotationDialog", "点を中心に回転", {
             {"txtCentreX", "中心 x", false, 0, 0},
             {"txtCentreY", "中心 y", false, 0, 1},
             {"txtCentreZ", "中心 z", false, 0, 2},
             {"txtAngle", "角度（度）", false, -1, 6},
             {"txtAxisX", "軸 x", false, -1, 3},
             {"txtAxisY", "軸 y", false, -1, 4},
             {"txtAxisZ", "軸 z", false, -1, 5},
             {"txtCount", "回数", true, -1, 7},
         }},
        {"LineReflectionDialog", "直線について対称", {
             {"txtPoint1X", "点1 x", false, 0, 0},
             {"txtPoint1Y", "点1 y", false, 0, 1},
             {"txtPoint2X", "点2 x", false, 1, 2},
             {"txtPoint2Y", "点2 y", false, 1, 3},
         }},
        {"PointReflectionDialog", "点について対称", {
             {"txtCentreX", "中心 x", false, 0, 0},
             {"txtCentreY", "中心 y", false, 0, 1},
             {"txtCentreZ", "中心 z", false, 0, 2},
         }},
        {"DilationDialog", "点を中心に拡大縮小", {
             {"txtCentreX", "中心 x", false, 0, 0},
             {"txtCentreY", "中心 y", false, 0, 1},
             {"txtCentreZ", "中心 z", false, 0, 2},
             {"txtFactor", "倍率", false, -1, 3},
             {"txtCount", "回数", true, -1, 4},
         }},
    };
    // clang-format on
    static_assert(std::size(layouts) == kLessonMoveCount);
    // The enum's value is the index: Dilation is 4, the fifth layout. The assertion above compares
    // only the number of layouts, so their order has to be kept equal to the enum's by hand.
    return layouts[static_cast<std::size_t>(move)];
}
