#pragma once

#include "raster/surface.h"
#include "widgets/display_list.h"
#include "widgets/repeat_filter.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

// A picture area's content and drawing state, as PictureArea::Save takes it.
struct SavedPicture {
    SavedPicture() : list(QSize(), 0) {}
    DisplayList list;
    PictureState state;
};

// The desktop's picture area: a surface (raster/surface.h) whose drawing calls are painted onto a
// backing image, so that what is drawn stays until the next erase and survives being covered by
// another window; lines are aliased. Every drawing call is also kept in a display list, which the
// screen replays at the zoom and every export replays onto its own device.
class PictureArea : public QWidget, public Surface {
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

    // Prints as Surface::Print does, for the desktop's text.
    using Surface::Print;
    void Print(const QString& text) { Surface::Print(text.toStdU16String()); }

    // The screen is brought up to date at most about 60 times a second while drawing goes on;
    // this brings it up to date now, at the end of a drawing.
    void FlushToScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A font set on the widget is the one its texts are written in from then on.
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Paints the erase onto the backing image and the zoomed picture.
    void Erase() override;
    // Records prim and draws it onto the backing image and the zoomed picture.
    void Draw(const DrawPrimitive& prim) override;
    // The one place that asks for a repaint.
    void Changed();
    void UpdateScreen();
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
};
