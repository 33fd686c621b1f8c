#include "program/forms.h"

#include "geometry/composite.h"
#include "geometry/transform.h"
#include "number/number_text.h"

namespace {

// The shared values behind the composite dialog's vector boxes, in box order.
std::array<float*, 12> VectorValues()
{
    return {&gIdouX,  &gIdouY,  &gIdouZ,  &gRotateX, &gRotateY, &gRotateZ,
            &gScaleX, &gScaleY, &gScaleZ, &gTaishoX, &gTaishoY, &gTaishoZ};
}

} // namespace

void StoreTranslationForm(int axis, std::u16string_view distance, std::u16string_view count)
{
    const float d = ReadSingle(distance);
    StoreStep(Translation{axis == 0 ? d : 0.0f, axis == 1 ? d : 0.0f, axis == 2 ? d : 0.0f},
              ReadSingle(count));
}

void StoreRotationForm(std::u16string_view angle, std::u16string_view x, std::u16string_view y,
                       std::u16string_view z, std::u16string_view count)
{
    StoreStep(AxisRotation{ReadSingle(angle), ReadSingle(x), ReadSingle(y), ReadSingle(z)},
              ReadSingle(count));
}

std::array<std::u16string, 3> RotationAxisTexts(int axis)
{
    return {axis == 0 ? u"1" : u"0", axis == 1 ? u"1" : u"0", axis == 2 ? u"1" : u"0"};
}

void StoreScalingForm(std::u16string_view factor, std::u16string_view count)
{
    const float m = ReadSingle(factor);
    StoreStep(Scaling{m, m, m}, RoundCount(ReadNumber(count)));
}

void StoreReflectionForm(int axis, std::u16string_view x, std::u16string_view y,
                         std::u16string_view z)
{
    switch (axis) {
    case 0: StoreStep(AxisReflection{1, 0, 0}); break;
    case 1: StoreStep(AxisReflection{0, 1, 0}); break;
    case 2: StoreStep(AxisReflection{0, 0, 1}); break;
    case 3: break;
    default: StoreStep(AxisReflection{ReadSingle(x), ReadSingle(y), ReadSingle(z)}); break;
    }
}

bool ReflectionFormOk(int axis, std::u16string_view x, std::u16string_view y, std::u16string_view z)
{
    switch (axis) {
    case 0: HalfTurnX(); break;
    case 1: HalfTurnY(); break;
    case 2: HalfTurnZ(); break;
    case 3: PointReflect(); break;
    default: break;
    }
    StoreReflectionForm(axis, x, y, z);
    return axis != 4 || ReflectFigure();
}

CompositeFormTexts CompositeFormStart()
{
    CompositeFormTexts t;
    const auto values = VectorValues();
    for (std::size_t i = 0; i < values.size(); ++i) t.vectors[i] = NumberText(*values[i]);
    t.angle = NumberText(gRotateAngle);
    t.repeat = NumberText(gNrepeat);
    t.command = gCmd;
    return t;
}

void StoreCompositeForm(const CompositeFormTexts& t)
{
    gCmd = t.command;
    gNrepeat = RoundCount(ReadNumber(t.repeat));
    const auto values = VectorValues();
    for (std::size_t i = 0; i < 6; ++i) *values[i] = ReadSingle(t.vectors[i]);
    gRotateAngle = ReadSingle(t.angle);
    for (std::size_t i = 6; i < 12; ++i) *values[i] = ReadSingle(t.vectors[i]);
}
