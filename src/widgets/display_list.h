#pragma once

#include "raster/primitive_list.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstddef>
#include <utility>

class QPainter;

// Pixels: at scale 1 exactly the calls the area makes on its image. Vector: shapes through the
// pixel centres at every scale, for SVG and PDF.
enum class ReplayMode { Pixels, Vector };

// Draws one primitive onto p at the given scale: at 1 exactly the pixels the area draws, above
// it pen widths, radii and text grow with the positions, so lines stay crisp.
void DrawPrimitiveAt(QPainter& p, const DrawPrimitive& prim, double scale,
                     ReplayMode mode = ReplayMode::Pixels);

// What a picture area has drawn since its last erase, as the core's list of primitives that every
// output replays. Kept small three ways: a primitive equal to the one just before it is not
// stored again (plain copy makes drawing it twice the same as once); full chunks are immutable and
// shared between copies, so a snapshot costs a few pointers; and past kFoldLimit primitives the
// oldest content is folded into two baked images (the 100 % pixels exactly, and kBakeScale for
// zoomed and vector outputs), so memory stays bounded however long a run draws.
class DisplayList {
public:
    static constexpr std::size_t kChunkSize = PrimitiveList::kChunkSize;
    static constexpr std::size_t kFoldLimit = 64 * kChunkSize;
    static constexpr int kBakeScale = 3;

    // size is the inner image's size at 100 %, background the colour the area erases to.
    DisplayList(QSize size, QRgb background);

    void Clear();
    // Empties the list and starts it from a picture known only by its pixels at 100 %.
    void StartFrom(const QImage& image100);
    // Appends prim; image100 is the area's backing image after it was drawn (used when folding).
    void Append(const DrawPrimitive& prim, const QImage& image100);

    // Primitives stored after the folded content.
    std::size_t Count() const;
    bool HasFolded() const { return !base100_.isNull(); }
    // The folded content's pixels at 100 %; a null image when nothing is folded.
    const QImage& Folded() const { return base100_; }
    QSize Size() const { return size_; }
    QRgb Background() const { return background_; }
    // Another erase colour for a replay; the folded content keeps its own.
    void SetBackground(QRgb background) { background_ = background; }

    // Calls f for each stored primitive, oldest first.
    template <class F>
    void ForEach(F&& f) const
    {
        list_.ForEach(std::forward<F>(f));
    }
    // The primitives stored after the folded content.
    const PrimitiveList& Primitives() const { return list_; }

    // Paints the background, the folded content and every primitive onto p at scale; the
    // painter's origin is the inner image's top-left corner.
    void Replay(QPainter& p, double scale, ReplayMode mode = ReplayMode::Pixels) const;
    // A fresh image of the whole picture at scale (size times scale, rounded up).
    QImage Render(double scale) const;

private:
    void Fold(const QImage& image100);

    QSize size_;
    QRgb background_;
    QImage base100_;
    QImage baseBig_;
    PrimitiveList list_;
};
