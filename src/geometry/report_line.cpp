/*
 * Builds a fresh move from the stored parameters at each call and passes it to Report, so a line
 * shows the values stored at that moment.
 */
#include "geometry/report_line.h"

#include "geometry/move.h"
#include "geometry/transform.h"

std::u16string TranslationReport() { return Report(Translation{gIdouX, gIdouY, gIdouZ}); }

std::u16string RotationReport()
{
    return Report(AxisRotation{gRotateAngle, gRotateX, gRotateY, gRotateZ});
}

std::u16string ScalingReport() { return Report(Scaling{gScaleX, gScaleY, gScaleZ}); }

std::u16string ReflectionReport() { return Report(AxisReflection{gTaishoX, gTaishoY, gTaishoZ}); }
