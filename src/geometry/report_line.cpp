#include "geometry/report_line.h"

#include "geometry/transform.h"
#include "number/number_text.h"

std::u16string TranslationReport()
{
    return std::u16string(u"平行移動") + FormatXYZ(gIdouX, gIdouY, gIdouZ);
}

std::u16string RotationReport()
{
    return std::u16string(u"回転移動") + FormatXYZ(gRotateX, gRotateY, gRotateZ) + u' ' +
           NumberText(gRotateAngle) + std::u16string(u"°");
}

std::u16string ScalingReport()
{
    return std::u16string(u"拡大縮小") + FormatXYZ(gScaleX, gScaleY, gScaleZ);
}

std::u16string ReflectionReport()
{
    return std::u16string(u"対称移動") + FormatXYZ(gTaishoX, gTaishoY, gTaishoZ);
}
