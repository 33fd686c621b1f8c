#include "geometry/composite.h"

#include "geometry/report_line.h"
#include "geometry/transform.h"

QString gCmd;
int16_t gNrepeat = 1;

void StartCompositeParameters()
{
    gCmd.clear();
    gNrepeat = 1;
}

void RunComposite(const std::function<void()>& drawPass)
{
    bool ok = false;
    const QString cmd = gCmd;
    for (int pass = 1; pass <= gNrepeat; ++pass) {
        for (const QChar c : cmd) {
            switch (c.unicode()) {
            case u'T': case u't': ok = TranslateFigure(); break;
            case u'R': case u'r': ok = RotateAboutAxis(gRotateAngle, gRotateX, gRotateY, gRotateZ); break;
            case u'S': case u's': ok = ScaleFigure(); break;
            case u'I': case u'i': ok = ReflectFigure(); break;
            default: break;
            }
        }
        if (ok && drawPass) drawPass();
    }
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
