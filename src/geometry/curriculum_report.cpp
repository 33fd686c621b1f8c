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
    QString line =
        QStringLiteral("回転移動") +
        Centre(lessonMoves.turnCentreX, lessonMoves.turnCentreY, lessonMoves.turnCentreZ);
    if (lessonMoves.turnAxisX != 0 || lessonMoves.turnAxisY != 0 || lessonMoves.turnAxisZ != 1)
        line += QStringLiteral(" 軸") +
                FormatXYZ(lessonMoves.turnAxisX, lessonMoves.turnAxisY, lessonMoves.turnAxisZ);
    return line + QLatin1Char(' ') + NumberText(lessonMoves.turnAngle) + QStringLiteral("°");
}

QString LineReflectionReport()
{
    return QStringLiteral("対称移動 直線") + PlanePoint(lessonMoves.lineX1, lessonMoves.lineY1) +
           QLatin1Char('-') + PlanePoint(lessonMoves.lineX2, lessonMoves.lineY2);
}

QString PointReflectionReport()
{
    return QStringLiteral("点対称移動") +
           Centre(lessonMoves.mirrorCentreX, lessonMoves.mirrorCentreY, lessonMoves.mirrorCentreZ);
}

QString DilationReport()
{
    return QStringLiteral("拡大縮小") +
           Centre(lessonMoves.dilationCentreX, lessonMoves.dilationCentreY,
                  lessonMoves.dilationCentreZ) +
           QStringLiteral(" 倍率") + NumberText(lessonMoves.dilationFactor);
}
