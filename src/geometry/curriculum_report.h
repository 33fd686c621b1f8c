#pragma once

#include <string>

// The report lines of the moves of curriculum.h, from their stored parameters, with the
// number-to-text rule. The vector's line is TranslationReport (report_line.h).
// "回転移動 中心( 2, 1, 0)  90°", with " 軸( 1, 0, 0)" before the angle when the axis is not
// (0, 0, 1).
std::u16string CentreRotationReport();
// "対称移動 直線( 0, 0)-( 1, 1)"
std::u16string LineReflectionReport();
// "点対称移動 中心( 2, 1, 0)"
std::u16string PointReflectionReport();
// "拡大縮小 中心( 2, 1, 0) 倍率 2"
std::u16string DilationReport();
