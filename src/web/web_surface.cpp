/*
 * Keeps a picture both as a list of drawing calls since the last erase and as pixels made from
 * them at the current scale. Draw adds to both, while SetScale, Erase and PutBack rebuild the
 * pixels through Render. Draw keeps texts out of the pixels and in a vector of their own. Once the
 * list is long, Fold makes the pixels a base image that later renders start from. A version
 * counter tells RgbaBytes when its cached bytes are stale.
 */
#include "web/web_surface.h"

#include "raster/rasterise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <memory>

// The page measures with the font stack it writes the face in.
// clang-format off
EM_JS(double, tessaro_text_width, (int face, int pixelSize, const char16_t* text, int length), {
    const measure = Module["measureText"];
    if (!measure) return 0;
    return measure(face, pixelSize, UTF16ToString(text, 2 * length));
});
// clang-format on

WebSurface::WebSurface(int width, int height, Rgb background, Rgb foreground, TextFont font)
    : Surface(width, height, background, foreground, font),
      image_(RasteriseList(list_, width, height, background, scale_))
{
    // Font() is read at each measurement, so a later font change needs no new callback.
    SetTextWidth([this](std::u16string_view text) {
        return tessaro_text_width(static_cast<int>(Font().face), Font().pixelSize, text.data(),
                                  static_cast<int>(text.size()));
    });
}

void WebSurface::SetScale(double scale)
{
    // The negated test also turns away NaN, which fails every comparison.
    if (!(scale > 0.0) || scale > 16.0 || scale == scale_) return;
    scale_ = scale;
    Render();
}

namespace {

// base drawn at another scale, each pixel from the one under its centre.
Image Resampled(const Image& base, int width, int height)
{
    Image out(width, height, 0);
    if (base.width <= 0 || base.height <= 0) return out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.pixels[static_cast<std::size_t>(y) * width + x] =
                base.At(std::min(base.width - 1, x * base.width / width),
                        std::min(base.height - 1, y * base.height / height));
    return out;
}

} // namespace

Image WebSurface::PixelsAt(double scale) const
{
    if (!base_) return RasteriseList(list_, Width(), Height(), BackColor(), scale);
    const int w = static_cast<int>(std::ceil(Width() * scale));
    const int h = static_cast<int>(std::ceil(Height() * scale));
    // Works on a copy, because kept pictures may share base_. Only the calls made after the fold
    // are replayed over it.
    Image image = baseScale_ == scale ? *base_ : Resampled(*base_, w, h);
    list_.ForEach([&](const DrawPrimitive& prim) {
        if (prim.kind != DrawPrimitive::Kind::Text) Rasterise(image, prim, scale);
    });
    return image;
}

void WebSurface::Render()
{
    image_ = PixelsAt(scale_);
    ++version_;
}

void WebSurface::Fold()
{
    // image_ must already hold the shapes in list_, since the list is dropped below. texts_ stays,
    // as the page still writes them, and version_ stays because no pixel changes.
    base_ = std::make_shared<const Image>(image_);
    baseScale_ = scale_;
    list_.Clear();
}

const std::vector<std::uint8_t>& WebSurface::RgbaBytes()
{
    if (rgbaVersion_ == version_) return rgba_;
    rgba_.resize(image_.pixels.size() * 4);
    std::uint8_t* out = rgba_.data();
    for (const Rgb c : image_.pixels) {
        *out++ = static_cast<std::uint8_t>(c >> 16);
        *out++ = static_cast<std::uint8_t>(c >> 8);
        *out++ = static_cast<std::uint8_t>(c);
        // Pictures are opaque whatever the alpha byte says.
        *out++ = 0xff;
    }
    rgbaVersion_ = version_;
    return rgba_;
}

void WebSurface::Erase()
{
    list_.Clear();
    base_.reset();
    texts_.clear();
    Render();
}

void WebSurface::Draw(const DrawPrimitive& prim)
{
    list_.Append(prim);
    if (prim.kind == DrawPrimitive::Kind::Text) texts_.push_back(prim);
    else Rasterise(image_, prim, scale_);
    ++version_;
    if (list_.Count() >= kFoldLimit) Fold();
}

namespace {

// What an undo entry keeps of a picture: its calls since the last erase (the list shares its
// chunks with the surface), the texts among them, the drawing state, and a hash of the pixels
// and texts that tells two pictures apart.
class KeptPicture : public PictureMemento {
public:
    PrimitiveList list;
    std::shared_ptr<const Image> base;
    double baseScale = 1.0;
    std::vector<DrawPrimitive> texts;
    PictureState state;
    std::uint64_t hash = 0;

    // Leaves list and base out: the hash stands for the pixels they gave, so pictures drawn by
    // different calls can be equal. Texts are compared in full, because Keep hashes only size and
    // pixels.
    bool SamePicture(const PictureMemento& other) const override
    {
        const auto* o = dynamic_cast<const KeptPicture*>(&other);
        return o && o->hash == hash && o->state == state && o->texts == texts;
    }
};

std::uint64_t Fnv(std::uint64_t h, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

PictureKeep WebSurface::Keep() const
{
    auto kept = std::make_shared<KeptPicture>();
    kept->list = list_;
    kept->base = base_;
    kept->baseScale = baseScale_;
    kept->texts = texts_;
    kept->state = State();
    std::uint64_t h = 14695981039346656037ull;
    // The size goes in first, so that the same run of pixels in another shape, 2 x 8 against 4 x
    // 4, hashes differently.
    h = Fnv(h,
            static_cast<std::uint64_t>(image_.width) << 32 | static_cast<unsigned>(image_.height));
    for (const Rgb c : image_.pixels) h = Fnv(h, c);
    kept->hash = h;
    return kept;
}

void WebSurface::PutBack(const PictureKeep& kept)
{
    // A null keep, or one of another type, changes nothing. The scale is not put back: Render
    // draws at the present one and resamples a base folded at another.
    const auto* k = dynamic_cast<const KeptPicture*>(kept.get());
    if (!k) return;
    list_ = k->list;
    base_ = k->base;
    baseScale_ = k->baseScale;
    texts_ = k->texts;
    SetState(k->state);
    Render();
}
