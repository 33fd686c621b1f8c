#include "geometry/composite.h"

#include "geometry/report_line.h"
#include "geometry/transform.h"

#include <algorithm>

QString gCmd;
int16_t gNrepeat = 1;

void StartCompositeParameters()
{
    gCmd.clear();
    gNrepeat = 1;
}

int RunComposite(const std::function<void()>& drawPass, const std::function<bool()>& stopAfterPass)
{
    bool ok = false;
    const QString cmd = gCmd;
    const int passes = gNrepeat;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QChar c : cmd) {
            switch (c.unicode()) {
            case u'T':
            case u't': ok = TranslateFigure(); break;
            case u'R':
            case u'r': ok = RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ); break;
            case u'S':
            case u's': ok = ScaleFigure(); break;
            case u'I':
            case u'i': ok = ReflectFigure(); break;
            default: break;
            }
        }
        if (ok && drawPass) drawPass();
        if (stopAfterPass && stopAfterPass()) return pass;
    }
    return std::max(passes, 0);
}

QStringList CompositeSummaryLines(const QString& cmd)
{
    QStringList lines;
    if (cmd.contains(QLatin1Char('T'))) lines << TranslationReport();
    if (cmd.contains(QLatin1Char('R'))) lines << RotationReport();
    if (cmd.contains(QLatin1Char('S'))) lines << ScalingReport();
    if (cmd.contains(QLatin1Char('I'))) lines << ReflectionReport();
    return lines;
}
