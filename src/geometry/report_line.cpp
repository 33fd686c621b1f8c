#include "geometry/report_line.h"

#include "geometry/transform.h"
#include "number/number_text.h"

QString TranslationReport()
{
    return QStringLiteral("平行移動") + FormatXYZ(gIdouX, gIdouY, gIdouZ);
}

QString RotationReport()
{
    return QStringLiteral("回転移動") + FormatXYZ(gRotateX, gRotateY, gRotateZ) + QLatin1Char(' ') +
           NumberText(gRotateAngle) + QStringLiteral("°");
}

QString ScalingReport()
{
    return QStringLiteral("拡大縮小") + FormatXYZ(gScaleX, gScaleY, gScaleZ);
}

QString ReflectionReport()
{
    return QStringLiteral("対称移動") + FormatXYZ(gTaishoX, gTaishoY, gTaishoZ);
}
