#include "ui/dialogs/move_dialog_table.h"

#include "geometry/curriculum.h"
#include "geometry/transform.h"

#include <iterator>
#include <utility>

namespace {

template <class... Value, std::size_t... I>
bool CheckValues(bool (*accept)(Value...), const std::vector<float>& values,
                 std::index_sequence<I...>)
{
    return accept(values[I]...);
}

// A move's check over the first of the values, as many as it takes, in their order.
template <class... Value>
std::function<bool(const std::vector<float>&)> Check(bool (*accept)(Value...))
{
    return [accept](const std::vector<float>& values) {
        return CheckValues(accept, values, std::index_sequence_for<Value...>{});
    };
}

} // namespace

const MoveDialogLayout& MoveDialogLayoutOf(LessonMove move)
{
    LessonMoveValues& m = lessonMoves;
    // clang-format off
    static const MoveDialogLayout layouts[] = {
        {"VectorDialog", "ベクトルで平行移動", {
             {"txtVectorX", "x 方向", &gIdouX, nullptr, -1, 0},
             {"txtVectorY", "y 方向", &gIdouY, nullptr, -1, 1},
             {"txtVectorZ", "z 方向", &gIdouZ, nullptr, -1, 2},
             {"txtCount", "回数", nullptr, &m.vectorCount, -1, 3},
         }, Check(AcceptVector)},
        // The angle stands below the axis but is checked before it.
        {"CentreRotationDialog", "点を中心に回転", {
             {"txtCentreX", "中心 x", &m.turnCentreX, nullptr, 0, 0},
             {"txtCentreY", "中心 y", &m.turnCentreY, nullptr, 0, 1},
             {"txtCentreZ", "中心 z", &m.turnCentreZ, nullptr, 0, 2},
             {"txtAngle", "角度（度）", &m.turnAngle, nullptr, -1, 6},
             {"txtAxisX", "軸 x", &m.turnAxisX, nullptr, -1, 3},
             {"txtAxisY", "軸 y", &m.turnAxisY, nullptr, -1, 4},
             {"txtAxisZ", "軸 z", &m.turnAxisZ, nullptr, -1, 5},
             {"txtCount", "回数", nullptr, &m.turnCount, -1, 7},
         }, Check(AcceptCentreRotation)},
        {"LineReflectionDialog", "直線について対称", {
             {"txtPoint1X", "点1 x", &m.lineX1, nullptr, 0, 0},
             {"txtPoint1Y", "点1 y", &m.lineY1, nullptr, 0, 1},
             {"txtPoint2X", "点2 x", &m.lineX2, nullptr, 1, 2},
             {"txtPoint2Y", "点2 y", &m.lineY2, nullptr, 1, 3},
         }, Check(AcceptLine)},
        {"PointReflectionDialog", "点について対称", {
             {"txtCentreX", "中心 x", &m.mirrorCentreX, nullptr, 0, 0},
             {"txtCentreY", "中心 y", &m.mirrorCentreY, nullptr, 0, 1},
             {"txtCentreZ", "中心 z", &m.mirrorCentreZ, nullptr, 0, 2},
         }, Check(AcceptPointCentre)},
        {"DilationDialog", "点を中心に拡大縮小", {
             {"txtCentreX", "中心 x", &m.dilationCentreX, nullptr, 0, 0},
             {"txtCentreY", "中心 y", &m.dilationCentreY, nullptr, 0, 1},
             {"txtCentreZ", "中心 z", &m.dilationCentreZ, nullptr, 0, 2},
             {"txtFactor", "倍率", &m.dilationFactor, nullptr, -1, 3},
             {"txtCount", "回数", nullptr, &m.dilationCount, -1, 4},
         }, Check(AcceptDilation)},
    };
    // clang-format on
    static_assert(std::size(layouts) == kLessonMoveCount);
    return layouts[static_cast<std::size_t>(move)];
}
