// The centre marker of the lesson moves, rasterised by the core at 100 % and zoomed.
#include "raster/rasterise.h"
#include "scene/move_marker.h"
#include "support/core_env.h"
#include "support/recording_scene.h"
#include "view/display_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pixels at 100 %: two arms of 17 by 3 over each other at the middle 3 by 3, and the four
// pixels of the disc of radius 3 beyond them.
constexpr int kPixels = 2 * 17 * 3 - 9 + 4;

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

Box MarkerBox(const Image& img)
{
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y) == kMarkerColour) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

struct ZoomCase {
    const char* name;
    double scale;
    bool wide;
    int centreX, centreY; // at 100 %
};
void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class CentreMarker : public ::testing::TestWithParam<ZoomCase> {
protected:
    CentreMarker() { StartDisplayState(); }
    ~CentreMarker() override { StartDisplayState(); }
    CoreEnv core;
    RecordingScene scene;
};

// A cross of 17 pixels with arms 3 wide about the centre's pixel, all of it scale times as large.
TEST_P(CentreMarker, IsSeventeenPixelsAcrossGrowingWithTheZoom)
{
    const ZoomCase& c = GetParam();
    gDim = 2;
    SetWideView(c.wide);
    DrawCentreMarker(-1, 2, 0);
    const Image img = RasteriseList(scene.cood.List(), 321, 297, RecordingScene::kWhite, c.scale);
    const Box b = MarkerBox(img);
    const int s = static_cast<int>(c.scale);
    EXPECT_EQ(b.left, (c.centreX - 8) * s);
    EXPECT_EQ(b.right, (c.centreX + 9) * s - 1);
    EXPECT_EQ(b.top, (c.centreY - 8) * s);
    EXPECT_EQ(b.bottom, (c.centreY + 9) * s - 1);
    // Zoomed, a disc's edge differs from the square of its pixels by a few.
    if (s == 1) { EXPECT_EQ(b.count, kPixels); }
    EXPECT_NEAR(b.count, kPixels * s * s, kPixels * s * s / 10);
    EXPECT_EQ(img.At((c.centreX + 1) * s, (c.centreY - 8) * s), kMarkerColour);
    EXPECT_EQ(img.At((c.centreX + 2) * s, (c.centreY - 8) * s), RecordingScene::kWhite);
}

INSTANTIATE_TEST_SUITE_P(Table, CentreMarker,
                         ::testing::Values(ZoomCase{"at_100", 1, false, 144, 128},
                                           ZoomCase{"at_200", 2, false, 144, 128},
                                           ZoomCase{"at_300", 3, false, 144, 128},
                                           ZoomCase{"wide_at_100", 1, true, 152, 144}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
