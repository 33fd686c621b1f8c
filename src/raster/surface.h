#pragma once

#include "raster/draw_primitive.h"

#include <functional>
#include <string>
#include <string_view>

// The drawing state a picture keeps beside its content: the position, colours and styles the
// next drawing call uses.
struct PictureState {
    double curX = 0;
    double curY = 0;
    Rgb fore = 0;
    Rgb fill = MakeRgb(0, 0, 0);
    int lineStyle = 0;
    bool plainCopy = true;
    bool fillSolid = false;

    bool operator==(const PictureState&) const = default;
};

// The width of a text in a surface's font, in pixels at 100 %, as the front end measures it.
using TextWidth = std::function<double(std::u16string_view)>;

// A rectangle of a picture's pixels: x, y its top-left pixel, w and h its size.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // True when the two share a pixel; an empty box shares none.
    bool Overlaps(const PixelBox& o) const
    {
        return w > 0 && h > 0 && o.w > 0 && o.h > 0 && x < o.x + o.w && o.x < x + w &&
               y < o.y + o.h && o.y < y + h;
    }
    bool operator==(const PixelBox&) const = default;
};

// Told of what a surface hands its front end, before the front end is: the scene keeps notes on
// a picture this way (what was drawn after a point, to draw it again; that it was erased).
class SurfaceWatch {
public:
    virtual ~SurfaceWatch() = default;
    virtual void Drawn(const DrawPrimitive& prim) = 0;
    virtual void Erased() = 0;
};

// A picture's drawing calls, as every front end's picture areas take them. Coordinates are pixels
// of the inner picture, fractional positions go to the nearest pixel, lines are 1 pixel, and
// whatever falls outside the picture (huge, infinite or NaN coordinates included) is clipped.
// Each call that leaves something to draw becomes one DrawPrimitive, handed to the front end's
// Draw; an erase to its Erase. The drawing state is kept here, the pixels by the front end.
class Surface {
public:
    // width and height of the inner picture; font is what Print writes in.
    Surface(int width, int height, Rgb background, Rgb foreground, TextFont font);
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const TextFont& Font() const { return font_; }
    void SetFont(const TextFont& font) { font_ = font; }

    // The drawing state alone: pen position, colours, line style, fill.
    const PictureState& State() const { return state_; }
    // Puts back a drawing state alone.
    void SetState(const PictureState& state) { state_ = state; }

    // Erases to the background colour; the drawing position goes to (0, 0).
    void Cls();

    double CurrentX() const { return state_.curX; }
    double CurrentY() const { return state_.curY; }
    void SetPosition(double x, double y);

    Rgb ForeColor() const { return state_.fore; }
    void SetForeColor(Rgb c) { state_.fore = c; }
    Rgb BackColor() const { return back_; }
    void SetLineStyle(int style) { state_.lineStyle = style; }
    int LineStyle() const { return state_.lineStyle; }
    // Drawing modes other than plain copy are not used by the program.
    void SetPlainCopyMode() { state_.plainCopy = true; }
    bool PlainCopyMode() const { return state_.plainCopy; }
    void SetFillSolid(bool solid) { state_.fillSolid = solid; }
    bool FillSolid() const { return state_.fillSolid; }
    void SetFillColor(Rgb c) { state_.fill = c; }
    Rgb FillColor() const { return state_.fill; }

    // A line from (x1, y1) to (x2, y2), both ends included; the position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, Rgb colour);
    // A line from the current position.
    void LineTo(double x, double y, Rgb colour);
    // One pixel; the position moves there.
    void PSet(double x, double y, Rgb colour);
    // A circle outlined in colour, filled with the fill colour when the fill style is solid.
    void Circle(double x, double y, double radius, Rgb colour);
    // Prints text in the foreground colour with a transparent background, its top-left corner
    // at the current position; CR LF inside starts a new line at the left edge. Afterwards the
    // position is at the left edge, one line further down.
    void Print(std::u16string_view text);
    // The font's pixel size: the step from one printed line to the next, as the designed font
    // steps whatever a substitute's metrics say.
    int LineHeight() const { return font_.pixelSize; }

    // The width of text in the font, measured by the front end; 0 (everything fits) without a
    // measure.
    double TextWidthOf(std::u16string_view text) const;
    void SetTextWidth(TextWidth measure) { measure_ = std::move(measure); }
    // Where Print would write one line of text at (x, y): its top-left pixel, its measured width
    // rounded up and the line height.
    PixelBox TextBoxAt(double x, double y, std::u16string_view text) const;

    // Hands a primitive made before (by this surface, so already rounded and clipped) to the
    // front end again, as it was; the drawing state is left alone.
    void Redraw(const DrawPrimitive& prim) { Hand(prim); }
    // The watch told of every primitive and erase from now on; null for none. Not owned.
    void SetWatch(SurfaceWatch* watch) { watch_ = watch; }
    SurfaceWatch* Watch() const { return watch_; }

protected:
    // The front end's sink: the picture was erased to BackColor().
    virtual void Erase() = 0;
    // The front end's sink: one drawing call, rounded and clipped to the picture.
    virtual void Draw(const DrawPrimitive& prim) = 0;

private:
    // The one way to the front end's Draw, past the watch.
    void Hand(const DrawPrimitive& prim);

    int width_;
    int height_;
    Rgb back_;
    TextFont font_;
    PictureState state_;
    TextWidth measure_;
    SurfaceWatch* watch_ = nullptr;
};
