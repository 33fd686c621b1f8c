#include "web/web_surface.h"

#include "raster/rasterise.h"

#include <emscripten/emscripten.h>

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
    SetTextWidth([this](std::u16string_view text) {
        return tessaro_text_width(static_cast<int>(Font().face), Font().pixelSize, text.data(),
                                  static_cast<int>(text.size()));
    });
}

void WebSurface::SetScale(double scale)
{
    if (!(scale > 0.0) || scale > 16.0 || scale == scale_) return;
    scale_ = scale;
    Render();
}

void WebSurface::Render()
{
    image_ = RasteriseList(list_, Width(), Height(), BackColor(), scale_);
    ++version_;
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
    texts_.clear();
    Render();
}

void WebSurface::Draw(const DrawPrimitive& prim)
{
    list_.Append(prim);
    if (prim.kind == DrawPrimitive::Kind::Text) texts_.push_back(prim);
    else Rasterise(image_, prim, scale_);
    ++version_;
}
