#include "geometry/composite.h"

#include "geometry/report_line.h"
#include "geometry/transform.h"
#include "text/string_ops.h"

#include <algorithm>

std::u16string gCmd;
int16_t gNrepeat = 1;

void StartCompositeParameters()
{
    gCmd.clear();
    gNrepeat = 1;
}

int RunComposite(const std::function<void()>& drawPass, const std::function<bool()>& stopAfterPass)
{
    bool ok = false;
    const std::u16string cmd = gCmd;
    const int passes = gNrepeat;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const char16_t c : cmd) {
            switch (c) {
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

std::vector<std::u16string> CompositeSummaryLines(const std::u16string& cmd)
{
    std::vector<std::u16string> lines;
    if (Contains(cmd, u'T')) lines.push_back(TranslationReport());
    if (Contains(cmd, u'R')) lines.push_back(RotationReport());
    if (Contains(cmd, u'S')) lines.push_back(ScalingReport());
    if (Contains(cmd, u'I')) lines.push_back(ReflectionReport());
    return lines;
}
