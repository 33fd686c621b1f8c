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

bool PrepareArea()
{
    Surface* a = CoodSurface();
    if (!a) return false;
    a->Cls();
    a->SetLineStyle(0);
    a->SetPlainCopyMode();
    return true;
}

// The grid's grey: lighter than the exercise's target, so that the target stands out on it.
constexpr int kGridColour = 7;

// The units the axes are labelled and ticked at, beyond the origin.
std::vector<int> LabelledUnits()
{
    return WideView() ? std::vector<int>{5, 10, 15} : std::vector<int>{5};
}
std::vector<int> LabelledUnitsOfZ()
{
    return WideView() ? std::vector<int>{10, 20} : std::vector<int>{5};
}
std::vector<int> TickedUnitsOfZ()
{
    return WideView() ? std::vector<int>{5, 10, 15, 20, 25, 30, 35} : std::vector<int>{5};
}

// How far the half-axes reach in units: to the area's right and top edges.
float Reach() { return kOriginPixel / PixelsPerUnit(); }

// A label placed as at the standard scale, at plane point (x, y) there, beside the point (ax, ay)
// of the axis it names: a wider view moves it with that point and keeps its distance in pixels.
AxisLabel Placed(std::u16string text, float x, float y, float ax, float ay)
{
    const float grown = PixelsPerUnit() - kPixelsPerUnit;
    return {std::move(text), kPixelsPerUnit * x + kOriginPixel + grown * ax,
            kOriginPixel - kPixelsPerUnit * y - grown * ay};
}

std::u16string Digits(int k)
{
    std::u16string text;
    for (const char c : std::to_string(k)) text.push_back(static_cast<char16_t>(c));
    return text;
}

float Chars(const std::u16string& text) { return static_cast<float>(text.size()); }

// A number under the x axis: the positive ones centred on their unit, the negative ones ending
// at it.
AxisLabel OnX(int k)
{
    std::u16string text = Digits(k < 0 ? -k : k);
    if (k < 0) text.insert(text.begin(), u'-');
    const float x = k < 0 ? static_cast<float>(k) - 0.5f * Chars(text)
                          : static_cast<float>(k) - 0.3f * Chars(text);
    return Placed(text, x, 0, static_cast<float>(k), 0);
}

// A number left of the y axis, ending just before it, half a unit above its unit.
AxisLabel OnY(int k)
{
    std::u16string text = Digits(k < 0 ? -k : k);
    if (k < 0) text.insert(text.begin(), u'-');
    return Placed(text, -0.2f - 0.5f * Chars(text), static_cast<float>(k) + 0.5f, 0,
                  static_cast<float>(k));
}

// A number beside the z axis, below and left of its unit.
AxisLabel OnZ(int k)
{
    const std::u16string text = Digits(k);
    const float z = static_cast<float>(k);
    return Placed(text, -(z + 2) / gProjDivX - 0.5f * (Chars(text) - 1), -(z - 1) / gProjDivY,
                  -z / gProjDivX, -z / gProjDivY);
}

void PrintLabel(Surface& a, const AxisLabel& label)
{
    a.SetPosition(label.X, label.Y);
    a.SetForeColor(PaletteColor(0));
    a.Print(label.text);
}

void DrawGrid(Surface& a)
{
    if (!GridShown()) return;
    for (const AxisTick& t : GridLines(a.Width(), a.Height()))
        a.Line(t.X1, t.Y1, t.X2, t.Y2, PaletteColor(kGridColour));
}

} // namespace

std::vector<AxisLabel> AxisLabels()
{
    if (gDim != 2 && gDim != 3) return {};
    std::vector<AxisLabel> labels{Placed(u"O", -0.7f, 0, 0, 0)};
    if (gDim == 2)
        for (const int k : LabelledUnits()) labels.push_back(OnX(-k));
    for (const int k : LabelledUnits()) labels.push_back(OnX(k));
    for (const int k : LabelledUnits()) labels.push_back(OnY(k));
    if (gDim == 2)
        for (const int k : LabelledUnits()) labels.push_back(OnY(-k));
    else
        for (const int k : LabelledUnitsOfZ()) labels.push_back(OnZ(k));
    // The names of the axes stay at the area's edges.
    labels.push_back(Placed(u"ｘ", 9, 0.5f, 0, 0));
    labels.push_back(Placed(u"ｙ", -0.7f, 10, 0, 0));
    if (gDim == 3) labels.push_back(Placed(u"z", -18 / gProjDivX, -18 / gProjDivY, 0, 0));
    return labels;
}

std::vector<AxisTick> AxisTicks()
{
    if (gDim != 3) return {};
    std::vector<AxisTick> ticks;
    // 5 pixels long across the x and y axes; on the z axis a level dash of 7 pixels.
    for (const int k : LabelledUnits()) {
        const float X = PlaneToPixelX(static_cast<float>(k));
        ticks.push_back({X, kOriginPixel - 2, X, kOriginPixel + 2});
    }
    for (const int k : LabelledUnits()) {
        const float Y = PlaneToPixelY(static_cast<float>(k));
        ticks.push_back({kOriginPixel - 2, Y, kOriginPixel + 2, Y});
    }
    for (const int k : TickedUnitsOfZ()) {
        const float along = static_cast<float>(k) * PixelsPerUnit();
        const float tx = std::nearbyint(kOriginPixel - along / gProjDivX);
        const float ty = std::nearbyint(kOriginPixel + along / gProjDivY);
        ticks.push_back({tx - 3, ty, tx + 3, ty});
    }
    return ticks;
}

std::vector<AxisTick> GridLines(int width, int height)
{
    std::vector<AxisTick> lines;
    const float right = static_cast<float>(width - 1), bottom = static_cast<float>(height - 1);
    const int first = static_cast<int>(std::ceil(PixelToPlaneX(0)));
    const int last = static_cast<int>(std::floor(PixelToPlaneX(right)));
    for (int k = first; k <= last; ++k) {
        const float X = PlaneToPixelX(static_cast<float>(k));
        lines.push_back({X, 0, X, bottom});
    }
    const int top = static_cast<int>(std::floor(PixelToPlaneY(0)));
    const int low = static_cast<int>(std::ceil(PixelToPlaneY(bottom)));
    for (int k = top; k >= low; --k) {
        const float Y = PlaneToPixelY(static_cast<float>(k));
        lines.push_back({0, Y, right, Y});
    }
    return lines;
}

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
    DrawGrid(*a);
    // Across the whole area, 321 pixels square, through the origin.
    a->Line(kOriginPixel, 0, kOriginPixel, 2 * kOriginPixel, PaletteColor(12));
    a->Line(0, kOriginPixel, 2 * kOriginPixel, kOriginPixel, PaletteColor(12));
    for (const AxisLabel& label : AxisLabels()) PrintLabel(*a, label);
}

void DrawAxes3D()
{
    if (!PrepareArea()) return;
    Surface* a = CoodSurface();
    DrawGrid(*a);
    const float reach = Reach();
    DrawAxisSegment(0, 0, -2 * reach / gProjDivX, -2 * reach / gProjDivY, 12, 0);
    DrawAxisSegment(0, 0, reach, 0, 12, 0);
    DrawAxisSegment(0, 0, 0, reach, 12, 0);
    for (const AxisLabel& label : AxisLabels()) PrintLabel(*a, label);
    for (const AxisTick& t : AxisTicks()) a->Line(t.X1, t.Y1, t.X2, t.Y2, PaletteColor(1));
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
    for (const AxisLabel& l : AxisLabels()) boxes.push_back(a->TextBoxAt(l.X, l.Y, l.text));
    return boxes;
}
