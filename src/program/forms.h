#pragma once

#include <array>
#include <string>
#include <string_view>

// What the step dialogs' buttons do with their boxes, given as the texts typed (read by the
// lenient number rule). Each front end's dialog reads its boxes and calls one of these.

// 平行移動: axis 0 x, 1 y, 2 z; the distance along it and the count.
void StoreTranslationForm(int axis, std::u16string_view distance, std::u16string_view count);
// 回転移動: the angle, the axis, the count.
void StoreRotationForm(std::u16string_view angle, std::u16string_view x, std::u16string_view y,
                       std::u16string_view z, std::u16string_view count);
// The axis boxes' texts for the option of axis 0 x, 1 y, 2 z.
std::array<std::u16string, 3> RotationAxisTexts(int axis);
// 拡大縮小: one factor for the three axes, the count.
void StoreScalingForm(std::u16string_view factor, std::u16string_view count);

// 対称移動: axis 0 x, 1 y, 2 z (half turns), 3 the origin, 4 任意の軸 with its boxes.
// 設定 stores the axis; ＯＫ also reflects the figure, false when the free axis was refused.
void StoreReflectionForm(int axis, std::u16string_view x, std::u16string_view y,
                         std::u16string_view z);
bool ReflectionFormOk(int axis, std::u16string_view x, std::u16string_view y,
                      std::u16string_view z);

// 定数設定: the twelve vector boxes in box order (平行移動 x y z, 回転軸 x y z, 拡大率 x y z,
// 対称軸 x y z), the angle, the count and the command.
struct CompositeFormTexts {
    std::array<std::u16string, 12> vectors;
    std::u16string angle;
    std::u16string repeat;
    std::u16string command;
};
// What the boxes show as the dialog opens: the stored values.
CompositeFormTexts CompositeFormStart();
void StoreCompositeForm(const CompositeFormTexts& texts);
