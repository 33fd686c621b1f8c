#include "geometry/curriculum.h"

#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_file.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

LessonMoveValues lessonMoves;

namespace {

bool AcceptFinite(std::initializer_list<float> values)
{
    for (const float v : values) {
        if (!std::isfinite(v)) {
            ShowMessage(DamagedNumberMessage(std::u16string(u"移動")));
            return false;
        }
    }
    return true;
}

// Moves the centre to the origin (sign -1) or back (sign +1).
void Shift(Zahyo& v, float cx, float cy, float cz, int sign)
{
    if (sign < 0) {
        v.x = v.x - cx;
        v.y = v.y - cy;
        v.z = v.z - cz;
    } else {
        v.x = v.x + cx;
        v.y = v.y + cy;
        v.z = v.z + cz;
    }
}

} // namespace

void StartCurriculumParameters() { lessonMoves = LessonMoveValues{}; }

bool AcceptVector(float a, float b, float c)
{
    return AcceptFinite({a, b, c}) && AcceptTranslation(a, b, c);
}

bool AcceptCentreRotation(float cx, float cy, float cz, float angle, float ax, float ay, float az)
{
    return AcceptFinite({cx, cy, cz, angle, ax, ay, az}) && AcceptRotation(angle, ax, ay, az);
}

bool AcceptLine(float x1, float y1, float x2, float y2)
{
    if (!AcceptFinite({x1, y1, x2, y2})) return false;
    if (x1 == x2 && y1 == y2) {
        ShowMessage(std::u16string(u"直線の2点が同じです。"));
        return false;
    }
    return true;
}

bool AcceptPointCentre(float cx, float cy, float cz) { return AcceptFinite({cx, cy, cz}); }

bool AcceptDilation(float cx, float cy, float cz, float k)
{
    if (!AcceptFinite({cx, cy, cz, k})) return false;
    if (k == 0) {
        ShowMessage(std::u16string(u"倍率が０です。"));
        return false;
    }
    return AcceptScaling(k, k, k);
}

bool TranslateByVector(float a, float b, float c)
{
    if (!AcceptVector(a, b, c)) return false;
    gIdouX = a;
    gIdouY = b;
    gIdouZ = c;
    return TranslateFigure();
}

bool RotateAboutCentre(float cx, float cy, float cz, float angle, float ax, float ay, float az)
{
    if (!AcceptFinite({cx, cy, cz, angle, ax, ay, az}) || !BuildRotM(angle, ax, ay, az))
        return false;
    const int n = VerticesInUse();
    for (int i = 0; i < n; ++i) {
        Shift(gChouten[i], cx, cy, cz, -1);
        ApplyRotM(gChouten[i]);
        Shift(gChouten[i], cx, cy, cz, +1);
    }
    return true;
}

bool ReflectInLine(float x1, float y1, float x2, float y2)
{
    if (!AcceptLine(x1, y1, x2, y2)) return false;
    // The direction scaled so its larger component is ±1: no overflow or underflow in its square,
    // and lines along an axis or a diagonal give entries of exactly 0 and ±1.
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    dx /= m;
    dy /= m;
    const double l2 = dx * dx + dy * dy;
    const double c2 = (dx * dx - dy * dy) / l2; // cos of twice the line's angle
    const double s2 = 2 * dx * dy / l2; // sin of twice the line's angle
    const int n = VerticesInUse();
    for (int i = 0; i < n; ++i) {
        // Each coordinate rounded once to single precision, so reflecting twice gives the point
        // back within one unit in the last place.
        Zahyo& v = gChouten[i];
        const double u = static_cast<double>(v.x) - x1;
        const double w = static_cast<double>(v.y) - y1;
        v.x = static_cast<float>(x1 + (c2 * u + s2 * w));
        v.y = static_cast<float>(y1 + (s2 * u - c2 * w));
    }
    return true;
}

bool ReflectInPoint(float cx, float cy, float cz)
{
    if (!AcceptPointCentre(cx, cy, cz)) return false;
    const int n = VerticesInUse();
    for (int i = 0; i < n; ++i) {
        Zahyo& v = gChouten[i];
        Shift(v, cx, cy, cz, -1);
        v.x = -v.x;
        v.y = -v.y;
        v.z = -v.z;
        Shift(v, cx, cy, cz, +1);
    }
    return true;
}

bool ScaleFromCentre(float cx, float cy, float cz, float k)
{
    if (!AcceptDilation(cx, cy, cz, k)) return false;
    const int n = VerticesInUse();
    for (int i = 0; i < n; ++i) {
        Zahyo& v = gChouten[i];
        Shift(v, cx, cy, cz, -1);
        v.x = v.x * k;
        v.y = v.y * k;
        v.z = v.z * k;
        Shift(v, cx, cy, cz, +1);
    }
    return true;
}
