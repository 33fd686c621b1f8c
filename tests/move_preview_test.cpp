// 動かす前に見る in the core: the positions a dialog's boxes would give, drawn over a kept picture
// that comes back bit for bit.
#include "geometry/preview_positions.h"
#include "program/main_routines.h"
#include "program/move_preview_form.h"
#include "raster/rasterise.h"
#include "scene/lesson_options.h"
#include "support/core_env.h"
#include "support/recording_scene.h"
#include "view/display_state.h"
#include "view/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The same triangle as the fixture below draws, here as a plain value that needs no scene or
// current figure.
Figure Triangle()
{
    Figure f;
    f.vertices[0] = {3, 1, 0};
    f.vertices[1] = {4, 2, 0};
    f.vertices[2] = {3, 3, 0};
    f.count = 3;
    f.wire = u"A-B-C-A";
    return f;
}

// The array holds more places than the figure uses; only the first count of them belong to it.
std::vector<Zahyo> Vertices(const Figure& f)
{
    return {f.vertices.begin(), f.vertices.begin() + f.count};
}

// The outer list has one entry for each repetition shown, the inner one the vertices after that
// many moves.
struct PositionsRow {
    const char* name;
    LessonMoveRun run;
    std::vector<std::vector<Zahyo>> positions;
};
void PrintTo(const PositionsRow& row, std::ostream* os) { *os << row.name; }

class PreviewPositionsOf : public ::testing::TestWithParam<PositionsRow> {};

TEST_P(PreviewPositionsOf, ARunAreTheFigureMovedOnceTwiceAndSoOn)
{
    std::vector<std::vector<Zahyo>> got;
    for (const Figure& f : PreviewPositions(Triangle(), GetParam().run)) {
        EXPECT_EQ(f.wire, u"A-B-C-A");
        got.push_back(Vertices(f));
    }
    // Comparing the lists whole also checks how many positions there are, and that none comes back
    // for a refused move or a count of 0.
    EXPECT_EQ(got, GetParam().positions);
}

// Each position starts from the one before it. For the quarter turns about (1, 0), the vertex (3,
// 1) is offset by (2, 1), which turns to (-1, 2) and gives (0, 2); the next turn takes that to
// (-1, -1) and the third to (2, -2).
INSTANTIATE_TEST_SUITE_P(
    MovePreview, PreviewPositionsOf,
    ::testing::Values(PositionsRow{"QuarterTurnsAboutAPoint",
                                   {CentreRotation{1, 0, 0, 90, 0, 0, 1}, 3},
                                   {{{0, 2, 0}, {-1, 3, 0}, {-2, 2, 0}},
                                    {{-1, -1, 0}, {-2, -2, 0}, {-1, -3, 0}},
                                    {{2, -2, 0}, {3, -3, 0}, {4, -2, 0}}}},
                      PositionsRow{"Vector",
                                   {VectorTranslation{1, -2, 0}, 3},
                                   {{{4, -1, 0}, {5, 0, 0}, {4, 1, 0}},
                                    {{5, -3, 0}, {6, -2, 0}, {5, -1, 0}},
                                    {{6, -5, 0}, {7, -4, 0}, {6, -3, 0}}}},
                      PositionsRow{"PointReflectionOnce",
                                   {PointReflection{1, 1, 0}, 1},
                                   {{{-1, 1, 0}, {-2, 0, 0}, {-1, -1, 0}}}},
                      PositionsRow{"RefusedShowsNone", {Dilation{0, 0, 0, 1}, 3}, {}},
                      PositionsRow{"NoCountShowsNone", {VectorTranslation{1, 0, 0}, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A count of thousands previews only the first positions, the last of them where the run puts it.
TEST(MovePreview, ALongRunPreviewsItsFirstPositionsOnly)
{
    const std::vector<Figure> shown =
        PreviewPositions(Triangle(), {VectorTranslation{0, 0, 1}, 30000});
    // Must stop the test on a wrong size, because back() on an empty list is undefined.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kPreviewPositionLimit));
    // Each repetition adds 1 to a z that starts at 0, so the last z equals the number of moves
    // applied.
    EXPECT_EQ(shown.back().vertices[0].z, kPreviewPositionLimit);
}

// A dialog of 点を中心に回転 in 2D over the triangle drawn as the window shows it.
class MovePreviewTest : public ::testing::Test {
protected:
    // The environment and the scene are members, so they exist before this body draws. The
    // dimension is set after StartDisplayState, which would otherwise have the last word on the
    // display state.
    MovePreviewTest()
    {
        StartDisplayState();
        StartLessonOptions();
        gDim = 2;
        SetFigure({{3, 1}, {4, 2}, {3, 3}}, "A-B-C-A");
        RedrawAll();
    }
    ~MovePreviewTest() override
    {
        // Closes a preview left open by a test that a failed ASSERT ended early. The scene is
        // still alive here, as members are destroyed after this body.
        EndMovePreview();
        StartLessonOptions();
        StartDisplayState();
    }
    Image Pixels() { return RasteriseList(scene.cood.List(), 321, 297, RecordingScene::kWhite); }
    static int CountOf(const Image& img, Rgb colour)
    {
        int n = 0;
        for (const Rgb c : img.pixels) n += c == colour;
        return n;
    }
    // The boxes in the table's order: 中心 x, y, z, 角度, 軸 x, y, z, 回数.
    static std::vector<std::u16string> Turn(std::u16string cx, std::u16string count)
    {
        // Only the centre's x and the count vary; the rest is a turn of 90 degrees about the z
        // axis through (cx, 0).
        return {cx, u"0", u"0", u"90", u"0", u"0", u"1", count};
    }

    CoreEnv core;
    RecordingScene scene;
};

TEST_F(MovePreviewTest, FollowsTheBoxesAndCancelPutsThePictureBackBitForBit)
{
    lessonAids.previewMove = true;
    // Taken before BeginMovePreview, so that both the record and the pixels of the untouched
    // picture are there to compare with at the end.
    const RecordedPicture before(scene.cood);
    const Image beforePixels = Pixels();
    BeginMovePreview();
    ASSERT_TRUE(ShowMovePreview(LessonMove::CentreRotation, Turn(u"1", u"1"), false));
    const Image once = Pixels();
    EXPECT_GT(CountOf(once, kPreviewColour), 0);
    EXPECT_EQ(CountOf(beforePixels, kPreviewColour), 0);
    // Three positions draw more of the colour; another centre draws elsewhere.
    ASSERT_TRUE(ShowMovePreview(LessonMove::CentreRotation, Turn(u"1", u"3"), false));
    EXPECT_GT(CountOf(Pixels(), kPreviewColour), CountOf(once, kPreviewColour));
    ASSERT_TRUE(ShowMovePreview(LessonMove::CentreRotation, Turn(u"-2", u"1"), false));
    // The pixels are compared and not the amount of colour, since a preview elsewhere may cover
    // just as many.
    EXPECT_NE(Pixels().pixels, once.pixels);
    EndMovePreview();
    EXPECT_TRUE(before.SamePicture(RecordedPicture(scene.cood)));
    EXPECT_EQ(Pixels().pixels, beforePixels.pixels);
    EXPECT_FALSE(MovePreviewOpen());
}

TEST_F(MovePreviewTest, ABoxThatCannotBeReadShowsNoPreviewAndSaysNothing)
{
    lessonAids.previewMove = true;
    const RecordedPicture before(scene.cood);
    BeginMovePreview();
    ASSERT_TRUE(ShowMovePreview(LessonMove::CentreRotation, Turn(u"1", u"1"), false));
    // The first bad box follows a visible preview and so has to remove it; the later ones must
    // leave the restored picture as it is.
    for (const char16_t* bad : {u"", u"3a", u"-"}) {
        EXPECT_FALSE(ShowMovePreview(LessonMove::CentreRotation, Turn(bad, u"1"), false));
        EXPECT_TRUE(before.SamePicture(RecordedPicture(scene.cood)));
    }
    // A factor of 1 is refused at ＯＫ: no preview either.
    EXPECT_FALSE(ShowMovePreview(LessonMove::Dilation, {u"0", u"0", u"0", u"1", u"1"}, false));
    EXPECT_TRUE(before.SamePicture(RecordedPicture(scene.cood)));
}

TEST_F(MovePreviewTest, OffNothingIsKeptOrDrawn)
{
    const RecordedPicture before(scene.cood);
    // An unchanged number of flushes shows that begin, show and end do not even refresh the window
    // while the option is off.
    const int flushes = scene.flushes;
    BeginMovePreview();
    EXPECT_FALSE(MovePreviewOpen());
    EXPECT_FALSE(ShowMovePreview(LessonMove::CentreRotation, Turn(u"1", u"1"), false));
    EXPECT_TRUE(before.SamePicture(RecordedPicture(scene.cood)));
    EndMovePreview();
    EXPECT_EQ(scene.flushes, flushes);
}

TEST_F(MovePreviewTest, TheMoveAfterThePreviewDrawsWhatItDrawsWithout)
{
    // Sets the figure and picture up anew, goes through the dialog's calls in order, then runs the
    // move. The result of ShowMovePreview is not checked, because it is false in the run with the
    // option off.
    const auto runOnce = [this](bool preview) {
        lessonAids.previewMove = preview;
        SetFigure({{3, 1}, {4, 2}, {3, 3}}, "A-B-C-A");
        RedrawAll();
        BeginMovePreview();
        ShowMovePreview(LessonMove::CentreRotation, Turn(u"1", u"2"), false);
        EndMovePreview();
        // The same move as the boxes describe: centre (1, 0), 90 degrees about z, twice.
        RepeatLessonMove(LessonMoveRun{CentreRotation{1, 0, 0, 90, 0, 0, 1}, 2});
        return Pixels().pixels;
    };
    const std::vector<Rgb> without = runOnce(false);
    EXPECT_EQ(runOnce(true), without);
}

} // namespace
