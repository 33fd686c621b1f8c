#pragma once

#include "raster/image.h"
#include "raster/primitive_list.h"
#include "raster/surface.h"
#include "scene/scene_host.h"

#include <cstdint>
#include <memory>
#include <vector>

// A picture of the page: a core surface whose lines, pixels and discs the core's rasteriser draws
// into its own pixels at the page's scale as they come, and whose texts since the last erase are
// kept in order for the page to write over those pixels in its own fonts. Text widths are measured
// by the page (its measureText callback), in the surface's font.
class WebSurface : public Surface {
public:
    // Past this many calls since the last erase, the picture so far is kept as its pixels alone
    // (a long run stays small; zoomed afterwards, that part is scaled as pixels).
    static constexpr std::size_t kFoldLimit = 64 * PrimitiveList::kChunkSize;

    WebSurface(int width, int height, Rgb background, Rgb foreground, TextFont font);

    // Device pixels per pixel of the picture: the page's zoom times its device pixel ratio.
    double Scale() const { return scale_; }
    // Draws the picture afresh at scale (ignored unless 0 < scale <= 16).
    void SetScale(double scale);

    // The picture at Scale(), texts left out.
    const Image& Pixels() const { return image_; }
    // The same at another scale.
    Image PixelsAt(double scale) const;
    // What a long drawing kept as pixels alone before List(); null for none.
    const std::shared_ptr<const Image>& Folded() const { return base_; }
    // The same as R, G, B, A bytes row by row, as the page's ImageData holds them.
    const std::vector<std::uint8_t>& RgbaBytes();
    // Everything drawn since the last erase, the texts included, as every output replays it.
    const PrimitiveList& List() const { return list_; }
    // The texts drawn since the last erase, oldest first, in the picture's pixels at 100 %.
    const std::vector<DrawPrimitive>& Texts() const { return texts_; }
    // Counts every change, so that the page repaints only a changed picture.
    unsigned Version() const { return version_; }

    // The picture as an undo entry keeps it, and putting it back pixel for pixel.
    PictureKeep Keep() const;
    void PutBack(const PictureKeep& kept);

protected:
    void Erase() override;
    void Draw(const DrawPrimitive& prim) override;

private:
    void Render();
    void Fold();

    double scale_ = 1.0;
    // Everything since the last erase, so that a new scale draws the picture again.
    PrimitiveList list_;
    // The picture folded before list_, at baseScale_; null for none.
    std::shared_ptr<const Image> base_;
    double baseScale_ = 1.0;
    Image image_;
    std::vector<DrawPrimitive> texts_;
    std::vector<std::uint8_t> rgba_;
    unsigned rgbaVersion_ = 0;
    unsigned version_ = 1;
};
