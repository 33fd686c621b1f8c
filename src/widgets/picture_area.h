#pragma once

#include "widgets/display_list.h"
#include "widgets/repeat_filter.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

// The drawing state a picture area keeps beside its picture: the position, colours and styles
// the next drawing call uses.
struct PictureState {
    double curX = 0;
    double curY = 0;
    QRgb fore = 0;
    QRgb fill = qRgb(0, 0, 0);
    int lineStyle = 0;
    bool plainCopy = true;
    bool fillSolid = false;

    bool operator==(const PictureState&) const = default;
};

// A picture area's content and drawing state, as PictureArea::Save takes it.
struct SavedPicture {
    SavedPicture() : list(QSize(), 0) {}
    DisplayList list;
    PictureState state;
};

// A pixel surface with a backing image: what is drawn stays until the next erase and survives
// being covered by another window. Coordinates are pixels of the inner area (inside the one-pixel
// border), fractional positions go to the nearest pixel, lines are 1 pixel and aliased, and
// whatever falls outside the area (huge, infinite or NaN coordinates included) is clipped.
// Every drawing call is also kept in a display list, which the screen replays at the zoom and
// every export replays onto its own device.
class PictureArea : public QWidget {
public:
    // outerSize includes the border.
    PictureArea(QSize outerSize, QColor background, QColor foreground, const QFont& font,
                QWidget* parent = nullptr);

    // The inner picture at 100 %, pixel for pixel what the area has drawn.
    const QImage& image() const { return image_; }
    // What was drawn since the last erase; replaying it at 1 gives image().
    const DisplayList& List() const { return list_; }

    // The whole picture with its drawing state, cheap to keep (the list is shared, not copied).
    SavedPicture Save() const;
    // Puts back a saved picture: list, drawing state and exactly the pixels it had.
    void Restore(const SavedPicture& saved);
    // The drawing state alone: pen position, colours, line style, fill.
    const PictureState& State() const { return state_; }
    // Puts back a drawing state alone, as after SetImage.
    void SetState(const PictureState& state) { state_ = state; }

    // Shows the picture at zoom (1 = 100 %): the widget grows with it and the list is replayed
    // with scaled pens and text. The image() stays at 100 %.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // Puts back an image taken from image() earlier, of the same size; ignored otherwise.
    // Only its pixels are known, so zoomed outputs show them enlarged; Restore keeps the vectors.
    void SetImage(const QImage& image);

    // The point of the inner picture at 100 % under a position of the widget (a mouse click's),
    // in the pixels the drawing calls use, at any zoom.
    QPointF InnerPixelAt(QPoint widgetPos) const;

    // Erases to the background colour; the drawing position goes to (0, 0).
    void Cls();

    double CurrentX() const { return state_.curX; }
    double CurrentY() const { return state_.curY; }
    void SetPosition(double x, double y);

    QRgb ForeColor() const { return state_.fore; }
    void SetForeColor(QRgb c) { state_.fore = c; }
    QRgb BackColor() const { return back_; }
    void SetLineStyle(int style) { state_.lineStyle = style; }
    int LineStyle() const { return state_.lineStyle; }
    // Drawing modes other than plain copy are not used by the program.
    void SetPlainCopyMode() { state_.plainCopy = true; }
    bool PlainCopyMode() const { return state_.plainCopy; }
    void SetFillSolid(bool solid) { state_.fillSolid = solid; }
    bool FillSolid() const { return state_.fillSolid; }
    void SetFillColor(QRgb c) { state_.fill = c; }
    QRgb FillColor() const { return state_.fill; }

    // A line from (x1, y1) to (x2, y2), both ends included; the position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, QRgb colour);
    // A line from the current position.
    void LineTo(double x, double y, QRgb colour);
    // One pixel; the position moves there.
    void PSet(double x, double y, QRgb colour);
    // A circle outlined in colour, filled with the fill colour when the fill style is solid.
    void Circle(double x, double y, double radius, QRgb colour);
    // Prints text in the foreground colour with a transparent background, its top-left corner
    // at the current position; CR LF inside starts a new line at the left edge. Afterwards the
    // position is at the left edge, one line further down.
    void Print(const QString& text);
    // The font's pixel size: the step from one printed line to the next.
    int LineHeight() const;

    // The screen is brought up to date at most about 60 times a second while drawing goes on;
    // this brings it up to date now, at the end of a drawing.
    void FlushToScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The one place that asks for a repaint.
    void Changed();
    void UpdateScreen();
    // Records prim and draws it onto the backing image and the zoomed picture.
    void Draw(const DrawPrimitive& prim);
    int BorderWidth() const;
    double ScreenScale() const;
    void RebuildZoomed();

    QSize inner_;
    QImage image_;
    QElapsedTimer lastUpdate_;
    QTimer pendingUpdate_;
    DisplayList list_;
    RepeatFilter repeats_;
    double zoom_ = 1.0;
    QImage zoomed_; // the list replayed at zoom times the device pixel ratio; null when that is 1
    QRgb back_;
    PictureState state_;
};
