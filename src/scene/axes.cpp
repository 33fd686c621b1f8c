#include "scene/axes.h"

#include "raster/surface.h"
#include "scene/exercise_target.h"
#include "scene/scene_host.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "view/projection.h"

#include <cmath>

namespace {

int32_t ToInt32(float v)
{
    if (!std::isfinite(v) || v > 2147483647.0f || v < -2147483648.0f) return 0;
    return static_cast<int32_t>(std::nearbyint(v));
}

// A label of the axes: the plane point of its top-left corner and its text.
struct AxisLabel {
    float x;
    float y;
    std::u16string_view text;
};

std::vector<AxisLabel> Labels2D()
{
    return {{-0.7f, 0, u"O"},      {-6, 0, u"-5"},   {4.7f, 0, u"5"},   {-0.7f, 5.5f, u"5"},
            {-1.2f, -4.5f, u"-5"}, {9, 0.5f, u"ｘ"}, {-0.7f, 10, u"ｙ"}};
}

std::vector<AxisLabel> Labels3D()
{
    return {{-0.7f, 0, u"O"},
            {4.7f, 0, u"5"},
            {-0.7f, 5.5f, u"5"},
            {-7 / gProjDivX, -4 / gProjDivY, u"5"},
            {9, 0.5f, u"ｘ"},
            {-0.7f, 10, u"ｙ"},
            {-18 / gProjDivX, -18 / gProjDivY, u"z"}};
}

std::vector<AxisLabel> Labels()
{
    if (gDim == 2) return Labels2D();
    if (gDim == 3) return Labels3D();
    return {};
}

bool PrepareArea()
{
    Surface* a = CoodSurface();
    if (!a) return false;
    a->Cls();
    a->SetLineStyle(0);
    a->SetPlainCopyMode();
    return true;
}

} // namespace

void DrawAxes()
{
    if (gDim == 2) DrawAxes2D();
    else if (gDim == 3) DrawAxes3D();
    else return;
    DrawExerciseTarget();
}

void DrawAxes2D()
{
    if (!PrepareArea()) return;
    Surface* a = CoodSurface();
    // Across the whole area, 321 pixels square, through the origin.
    a->Line(kOriginPixel, 0, kOriginPixel, 2 * kOriginPixel, PaletteColor(12));
    a->Line(0, kOriginPixel, 2 * kOriginPixel, kOriginPixel, PaletteColor(12));
    for (const AxisLabel& l : Labels2D()) DrawAxisLabel(l.x, l.y, l.text, 0);
}

void DrawAxes3D()
{
    if (!PrepareArea()) return;
    Surface* a = CoodSurface();
    DrawAxisSegment(0, 0, -20 / gProjDivX, -20 / gProjDivY, 12, 0);
    DrawAxisSegment(0, 0, 10, 0, 12, 0);
    DrawAxisSegment(0, 0, 0, 10, 12, 0);
    for (const AxisLabel& l : Labels3D()) DrawAxisLabel(l.x, l.y, l.text, 0);
    // Ticks at 5 on each axis, 5 pixels long across it.
    const float five = 5 * kPixelsPerUnit;
    a->Line(kOriginPixel + five, kOriginPixel - 2, kOriginPixel + five, kOriginPixel + 2,
            PaletteColor(1));
    a->Line(kOriginPixel - 2, kOriginPixel - five, kOriginPixel + 2, kOriginPixel - five,
            PaletteColor(1));
    const float tx = std::nearbyint(kOriginPixel - five / gProjDivX);
    const float ty = std::nearbyint(kOriginPixel + five / gProjDivY);
    a->Line(tx - 3, ty, tx + 3, ty, PaletteColor(1));
    CurrentSceneHost().LetWindowRepaint();
}

void DrawAxisSegment(float x1, float y1, float x2, float y2, float colour, float style)
{
    Surface* a = CoodSurface();
    if (!a) return;
    ScreenLine r{x1, y1, x2, y2};
    SegmentToScreen(r);
    a->SetLineStyle(ToInt32(style));
    a->Line(r.x1, r.y1, r.x2, r.y2, PaletteColor(ToInt32(colour) % 16));
}

void DrawAxisLabel(float x, float y, std::u16string_view text, int16_t colour)
{
    Surface* a = CoodSurface();
    if (!a) return;
    a->SetPosition(PlaneToPixelX(x), PlaneToPixelY(y));
    a->SetForeColor(PaletteColor(colour));
    a->Print(text);
}

std::vector<PixelBox> AxisLabelBoxes()
{
    std::vector<PixelBox> boxes;
    const Surface* a = CoodSurface();
    if (!a) return boxes;
    for (const AxisLabel& l : Labels())
        boxes.push_back(a->TextBoxAt(PlaneToPixelX(l.x), PlaneToPixelY(l.y), l.text));
    return boxes;
}
