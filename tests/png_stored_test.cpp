// The core's stored PNG, read back by Qt's PNG reader pixel for pixel.
#include "raster/png_stored.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(StoredPng, ReadsBackAsTheSamePixelsAcrossSeveralDeflateBlocks)
{
    // 200 × 120 RGB: more raw bytes than one stored block holds.
    for (const auto& [w, h] : {std::pair{3, 2}, std::pair{200, 120}}) {
        Image image(w, h, MakeRgb(255, 255, 255));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.Set(x, y, MakeRgb(x * 7, y * 11, (x ^ y) & 0xff));
        const std::string png = StoredPng(image);
        QImage read;
        ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                      static_cast<int>(png.size()), "PNG"));
        ASSERT_EQ(read.width(), w);
        ASSERT_EQ(read.height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(read.pixel(x, y) | 0xff000000u, image.At(x, y)) << x << "," << y;
    }
}

} // namespace
