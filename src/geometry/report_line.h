#pragma once

#include <string>

// The report lines of the formula panel, from the stored parameters:
// "平行移動( 1, 0, 0)", "回転移動( 0, 0, 1)  30°", "拡大縮小(...)", "対称移動(...)".
std::u16string TranslationReport();
std::u16string RotationReport();
std::u16string ScalingReport();
std::u16string ReflectionReport();
