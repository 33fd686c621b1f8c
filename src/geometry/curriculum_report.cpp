#include "geometry/curriculum_report.h"

#include "geometry/curriculum.h"
#include "number/number_text.h"

namespace {

std::u16string Centre(float x, float y, float z)
{
    return std::u16string(u" 中心") + FormatXYZ(x, y, z);
}

std::u16string PlanePoint(float x, float y)
{
    return u'(' + NumberText(x) + u',' + NumberText(y) + u')';
}

} // namespace

std::u16string CentreRotationReport()
{
    std::u16string line =
        std::u16string(u"回転移動") +
        Centre(lessonMoves.turnCentreX, lessonMoves.turnCentreY, lessonMoves.turnCentreZ);
    if (lessonMoves.turnAxisX != 0 || lessonMoves.turnAxisY != 0 || lessonMoves.turnAxisZ != 1)
        line += std::u16string(u" 軸") +
                FormatXYZ(lessonMoves.turnAxisX, lessonMoves.turnAxisY, lessonMoves.turnAxisZ);
    return line + u' ' + NumberText(lessonMoves.turnAngle) + std::u16string(u"°");
}

std::u16string LineReflectionReport()
{
    return std::u16string(u"対称移動 直線") + PlanePoint(lessonMoves.lineX1, lessonMoves.lineY1) +
           u'-' + PlanePoint(lessonMoves.lineX2, lessonMoves.lineY2);
}

std::u16string PointReflectionReport()
{
    return std::u16string(u"点対称移動") +
           Centre(lessonMoves.mirrorCentreX, lessonMoves.mirrorCentreY, lessonMoves.mirrorCentreZ);
}

std::u16string DilationReport()
{
    return std::u16string(u"拡大縮小") +
           Centre(lessonMoves.dilationCentreX, lessonMoves.dilationCentreY,
                  lessonMoves.dilationCentreZ) +
           std::u16string(u" 倍率") + NumberText(lessonMoves.dilationFactor);
}
