#include "geometry/curriculum_report.h"

#include "geometry/curriculum.h"
#include "number/number_text.h"

namespace {

QString Centre(float x, float y, float z) { return QStringLiteral(" 中心") + FormatXYZ(x, y, z); }

QString PlanePoint(float x, float y)
{
    return QLatin1Char('(') + NumberText(x) + QLatin1Char(',') + NumberText(y) + QLatin1Char(')');
}

} // namespace

QString CentreRotationReport()
{
    QString line = QStringLiteral("回転移動") + Centre(gTurnCentreX, gTurnCentreY, gTurnCentreZ);
    if (gTurnAxisX != 0 || gTurnAxisY != 0 || gTurnAxisZ != 1)
        line += QStringLiteral(" 軸") + FormatXYZ(gTurnAxisX, gTurnAxisY, gTurnAxisZ);
    return line + QLatin1Char(' ') + NumberText(gTurnAngle) + QStringLiteral("°");
}

QString LineReflectionReport()
{
    return QStringLiteral("対称移動 直線") + PlanePoint(gLineX1, gLineY1) + QLatin1Char('-') +
           PlanePoint(gLineX2, gLineY2);
}

QString PointReflectionReport()
{
    return QStringLiteral("点対称移動") + Centre(gMirrorCentreX, gMirrorCentreY, gMirrorCentreZ);
}

QString DilationReport()
{
    return QStringLiteral("拡大縮小") + Centre(gDilationCentreX, gDilationCentreY, gDilationCentreZ) +
           QStringLiteral(" 倍率") + NumberText(gDilationFactor);
}
