#include "geometry/transform.h"

#include "platform/message_box.h"

#include <cmath>

float gIdouX = 1, gIdouY = 0, gIdouZ = 0;
float gIdouCount = 0;
float gRotateX = 0, gRotateY = 0, gRotateZ = 1;
float gRotateAngle = 30;
float gRotateCount = 0;
float gScaleX = 0.8f, gScaleY = 0.8f, gScaleZ = 0.8f;
int16_t gScaleCount = 0;
float gTaishoX = 1, gTaishoY = 0, gTaishoZ = 0;
float gDegToRad = static_cast<float>(std::atan(1.0)) / 45.0f;
std::array<Zahyo, 3> RotM{};

void StartTransformParameters()
{
    gIdouX = 1;
    gIdouY = 0;
    gIdouZ = 0;
    gRotateX = 0;
    gRotateY = 0;
    gRotateZ = 1;
    gRotateAngle = 30;
    gScaleX = gScaleY = gScaleZ = 0.8f;
    gTaishoX = 1;
    gTaishoY = 0;
    gTaishoZ = 0;
    gIdouCount = 0;
    gRotateCount = 0;
    gScaleCount = 0;
    gDegToRad = static_cast<float>(std::atan(1.0)) / 45.0f;
}

bool AcceptTranslation(float x, float y, float z)
{
    if (x == 0 && y == 0 && z == 0) {
        ShowMessage(std::u16string(u"移動量が x=0,y=0,z=0 です。"));
        return false;
    }
    return true;
}

bool AcceptScaling(float sx, float sy, float sz)
{
    if (sx == 1 && sy == 1 && sz == 1) {
        ShowMessage(std::u16string(u"拡大率が x=1,y=1,z=1 です。"));
        return false;
    }
    return true;
}

bool AcceptRotation(float angle, float ax, float ay, float az)
{
    if (angle == 0) {
        ShowMessage(std::u16string(u"回転角が０です。"));
        return false;
    }
    if (std::sqrt(ax * ax + ay * ay + az * az) == 0) {
        ShowMessage(std::u16string(u"軸ベクトルが不正です。"));
        return false;
    }
    return true;
}

bool TranslateFigure()
{
    if (!AcceptTranslation(gIdouX, gIdouY, gIdouZ)) return false;
    const int n = VerticesInUse();
    if (gIdouX != 0)
        for (int i = 0; i < n; ++i) gChouten[i].x += gIdouX;
    if (gIdouY != 0)
        for (int i = 0; i < n; ++i) gChouten[i].y += gIdouY;
    if (gIdouZ != 0)
        for (int i = 0; i < n; ++i) gChouten[i].z += gIdouZ;
    return true;
}

bool ScaleFigure()
{
    if (!AcceptScaling(gScaleX, gScaleY, gScaleZ)) return false;
    const int n = VerticesInUse();
    if (gScaleX != 0)
        for (int i = 0; i < n; ++i) gChouten[i].x *= gScaleX;
    if (gScaleY != 0)
        for (int i = 0; i < n; ++i) gChouten[i].y *= gScaleY;
    if (gScaleZ != 0)
        for (int i = 0; i < n; ++i) gChouten[i].z *= gScaleZ;
    return true;
}

bool BuildRotM(float angle, float ax, float ay, float az)
{
    if (!AcceptRotation(angle, ax, ay, az)) return false;
    float nx = ax, ny = ay, nz = az;
    const float L = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx = nx / L;
    ny = ny / L;
    nz = nz / L;
    const float t = angle * gDegToRad;
    // The true sine rounded once to single precision: every C library gives the same digits,
    // where their single-precision sines differ in the last place at some angles.
    const float s = static_cast<float>(std::sin(static_cast<double>(t)));
    const float c = static_cast<float>(std::cos(static_cast<double>(t)));
    const float k = 1 - c;
    RotM[0] = {nx * nx * k + c, nx * ny * k + nz * s, nx * nz * k - ny * s};
    RotM[1] = {ny * nx * k - nz * s, ny * ny * k + c, ny * nz * k + nx * s};
    RotM[2] = {nz * nx * k + ny * s, nz * ny * k - nx * s, nz * nz * k + c};
    return true;
}

void ApplyRotM(Zahyo& v)
{
    const Zahyo old = v;
    v.x = old.x * RotM[0].x + old.y * RotM[1].x + old.z * RotM[2].x;
    v.y = old.x * RotM[0].y + old.y * RotM[1].y + old.z * RotM[2].y;
    v.z = old.x * RotM[0].z + old.y * RotM[1].z + old.z * RotM[2].z;
}

bool RotateAboutAxis(float angle, float ax, float ay, float az)
{
    if (!BuildRotM(angle, ax, ay, az)) return false;
    const int n = VerticesInUse();
    for (int i = 0; i < n; ++i) ApplyRotM(gChouten[i]);
    return true;
}

bool ReflectFigure() { return RotateAboutAxis(180, gTaishoX, gTaishoY, gTaishoZ); }

void HalfTurnX()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].y = -gChouten[i].y;
        gChouten[i].z = -gChouten[i].z;
    }
}

void HalfTurnY()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].z = -gChouten[i].z;
    }
}

void HalfTurnZ()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].y = -gChouten[i].y;
    }
}

void PointReflect()
{
    for (int i = 0; i < VerticesInUse(); ++i) {
        gChouten[i].x = -gChouten[i].x;
        gChouten[i].y = -gChouten[i].y;
        gChouten[i].z = -gChouten[i].z;
    }
}
