// The names of the figure and its images with 頂点の名前に ′ on, where they are placed, and the
// newest position's colour, on recorded pictures.
#include "scene/vertex_names.h"

#include "geometry/curriculum.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "raster/rasterise.h"
#include "scene/axes.h"
#include "scene/figure_render.h"
#include "scene/lesson_options.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/recording_scene.h"
#include "view/display_state.h"
#include "view/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = DrawPrimitive::Kind;
using Names = std::vector<std::u16string>;

// Every character 9 pixels wide, as the half-width letters of the area's 18-pixel font.
constexpr double kCharWidth = 9;

class VertexNames : public ::testing::Test {
protected:
    VertexNames()
    {
        StartDisplayState();
        StartLessonOptions();
        ForgetDrawnPositions();
        ForgetPictureNotes();
        SetDiscsSelected(false);
        gDim = 2;
        gShowNames = kTrue;
        lessonAids.primeNames = true;
        scene.cood.SetTextWidth([](std::u16string_view t) { return kCharWidth * t.size(); });
    }
    ~VertexNames() override
    {
        SetDiscsSelected(true);
        StartLessonOptions();
    }

    // The names in the picture, oldest first: the texts in the names' blue, a count's small
    // digits joined to the letter before them as the subscript they stand for.
    Names Drawn() const
    {
        Names names;
        scene.cood.List().ForEach([&](const DrawPrimitive& p) {
            if (p.kind != Kind::Text || p.colour != PaletteColor(9)) return;
            if (p.font.pixelSize < 18 && !names.empty()) {
                for (const char16_t d : p.text) names.back() += char16_t(u'₀' + (d - u'0'));
            } else {
                names.push_back(p.text);
            }
        });
        return names;
    }
    // The text primitive written for a name, the last one so written.
    DrawPrimitive NameText(std::u16string_view name) const
    {
        DrawPrimitive found;
        scene.cood.List().ForEach([&](const DrawPrimitive& p) {
            if (p.kind == Kind::Text && p.colour == PaletteColor(9) && p.text == name) found = p;
        });
        return found;
    }
    static void Translate(float dx, float times = 1)
    {
        gIdouX = dx;
        gIdouY = gIdouZ = 0;
        gIdouCount = times;
        RepeatTranslation();
    }
    Image Pixels() const { return RasteriseList(scene.cood.List(), 321, 297, 0xFFFFFFFFu); }

    CoreEnv core;
    RecordingScene scene;
};

TEST(VertexName, TheFigureIsAThenItsImagesAPrimeADoublePrimeAndACount)
{
    const struct {
        int vertex;
        int images;
        const char16_t* name;
    } rows[] = {
        {0, 0, u"A"},  {0, 1, u"A′"}, {0, 2, u"A″"},   {0, 3, u"A₃"},
        {0, 4, u"A₄"}, {1, 9, u"B₉"}, {2, 12, u"C₁₂"}, {25, 105, u"Z₁₀₅"},
    };
    for (const auto& r : rows) EXPECT_EQ(VertexName(r.vertex, r.images), r.name) << r.images;
}

TEST_F(VertexNames, EachImageOfARunIsNamedByItsPlaceAfterTheFigureRead)
{
    SetFigure({{1, 2}, {1, 4}}, "A-B");
    ShowNewFigure(u"t");
    Translate(2, 4);
    EXPECT_EQ(Drawn(), (Names{u"A", u"B", u"A′", u"B′", u"A″", u"B″", u"A₃", u"B₃", u"A₄", u"B₄"}));
    // A count is small digits, lowered, right after its letter: B₄ at (9, 4).
    EXPECT_EQ(NameText(u"B").a, (PixelPoint{304, 96}));
    const DrawPrimitive four = NameText(u"4");
    EXPECT_EQ(four.font.pixelSize, 12);
    EXPECT_EQ(four.a, (PixelPoint{304 + 9, 96 + 9}));
    // A redraw of the same position makes no new image.
    RedrawAll();
    EXPECT_EQ(Drawn(), (Names{u"A₄", u"B₄"}));
}

TEST_F(VertexNames, ReadingResetAndTheEditorsOKStartTheNamesAgain)
{
    const struct {
        const char* name;
        void (*start)();
    } rows[] = {
        {"reading", [] { ShowNewFigure(u"t"); }},
        {"ﾘｾｯﾄ",
         [] {
             ScriptedMessageBoxes boxes;
             boxes.Then(MsgAnswer::Yes);
             ResetFigure();
         }},
        {"the editor's OK",
         [] {
             gChouten[1].y = 4;
             CommitFigure();
             ShowEditedFigure();
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetFigure({{1, 1}, {1, 3}}, "A-B");
        ShowNewFigure(u"t");
        Translate(3, 2);
        ASSERT_EQ(Drawn().back(), u"B″");
        r.start();
        EXPECT_EQ(Drawn(), (Names{u"A", u"B"}));
        Translate(3);
        EXPECT_EQ(Drawn(), (Names{u"A", u"B", u"A′", u"B′"}));
    }
}

TEST_F(VertexNames, UndoPutsBackTheCountTheNamesGoOnFrom)
{
    SetFigure({{1, 1}, {1, 3}}, "A-B");
    ShowNewFigure(u"t");
    Translate(2, 2);
    const ProgramSnapshot twice = TakeSnapshot();
    Translate(2, 2);
    ASSERT_EQ(Drawn().back(), u"B₄");
    RestoreSnapshot(twice);
    EXPECT_EQ(Drawn().back(), u"B″");
    Translate(2);
    EXPECT_EQ(Drawn().back(), u"B₃");
}

// Off, the picture of the same steps differs only in the newest position's edges, black there.
TEST_F(VertexNames, TheNewestPositionAloneIsInItsOwnColourAndTheOneBeforeTurnsBack)
{
    gShowNames = kFalse;
    const auto draw = [this](bool on) {
        lessonAids.primeNames = on;
        SetFigure({{1, 1}, {4, 1}, {1, 3}}, "A-B-C-A");
        ShowNewFigure(u"t");
        Translate(3, 2);
        return Pixels();
    };
    const Image off = draw(false);
    const PrimitiveList offList = scene.cood.List();
    const Image on = draw(true);
    const Rgb black = PaletteColor(0);
    int newest = 0;
    for (int y = 0; y < 297; ++y)
        for (int x = 0; x < 321; ++x) {
            if (on.At(x, y) == off.At(x, y)) continue;
            EXPECT_EQ(on.At(x, y), kNewestColour) << x << "," << y;
            EXPECT_EQ(off.At(x, y), black) << x << "," << y;
            // The second image, from x = 7 on.
            EXPECT_GE(x, 160 + 7 * 16) << y;
            ++newest;
        }
    EXPECT_GT(newest, 100);
    // The picture's list, which copies replay, is the one drawn off but for those edges' colour.
    std::vector<DrawPrimitive> a, b;
    scene.cood.List().ForEach([&](const DrawPrimitive& p) { a.push_back(p); });
    offList.ForEach([&](const DrawPrimitive& p) { b.push_back(p); });
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].colour == kNewestColour) a[i].colour = black;
        EXPECT_EQ(a[i], b[i]) << i;
    }
}

TEST_F(VertexNames, UndoPutsBackTheNewestSoThatTheNextStepTurnsItBack)
{
    gShowNames = kFalse;
    SetFigure({{1, 1}, {4, 1}, {1, 3}}, "A-B-C-A");
    ShowNewFigure(u"t");
    Translate(3);
    const ProgramSnapshot once = TakeSnapshot();
    const Image first = Pixels();
    Translate(3);
    RestoreSnapshot(once);
    EXPECT_EQ(Pixels(), first);
    Translate(-6);
    // Back at the figure read: the first image is black again, the newest drawn over the figure.
    int newest = 0, blackAtFirst = 0;
    const Image now = Pixels();
    for (int y = 0; y < 297; ++y)
        for (int x = 0; x < 321; ++x) {
            if (now.At(x, y) == kNewestColour) {
                ++newest;
                EXPECT_LE(x, 160 + 4 * 16);
            }
            if (x > 160 + 4 * 16 && now.At(x, y) == PaletteColor(0)) ++blackAtFirst;
            // The second image, undone, is not drawn again.
            if (x > 160 + 7 * 16 + 1) EXPECT_NE(now.At(x, y), PaletteColor(0)) << x << "," << y;
        }
    EXPECT_GT(newest, 50);
    EXPECT_GT(blackAtFirst, 50);
}

TEST_F(VertexNames, ANameThatWouldPrintOverAnotherOrALabelMovesToTheFirstFreePlace)
{
    const struct {
        const char* name;
        std::vector<Zahyo> figure;
        void (*move)();
        const char16_t* moved;
        PixelPoint atVertex; // where it would print, on the name or label it would cover
        PixelPoint placed; // the first free place, above it
    } rows[] = {
        // A′ lands on B, and B′ on A.
        {"a reflection in x = 3",
         {{1, 2}, {5, 2}},
         [] {
             ReflectInLine(3, 0, 3, 1);
             DrawFigure();
         },
         u"A′",
         {240, 128},
         {240, 110}},
        // The origin's O is written from (-0.7, 0).
        {"on the origin's O",
         {{3, 3}, {5, 3}, {0.3f, 0}},
         [] { Translate(-1); },
         u"C′",
         {149, 160},
         {149, 142}},
        {"on the x axis's 5",
         {{3, 3}, {4, 0}},
         [] { Translate(1); },
         u"B′",
         {240, 160},
         {240, 142}},
    };
    for (const bool on : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            lessonAids.primeNames = on;
            SetFigure({}, "");
            for (std::size_t i = 0; i < r.figure.size(); ++i) gChouten[i] = r.figure[i];
            gChoutenCount = static_cast<int16_t>(r.figure.size());
            gWire = u"A";
            CommitFigure();
            ShowNewFigure(u"t");
            r.move();
            const std::u16string name = on ? r.moved : std::u16string(1, r.moved[0]);
            const PixelPoint at = NameText(name).a;
            EXPECT_EQ(at, on ? r.placed : r.atVertex) << "on " << on;
        }
    }
    // The placed boxes share no pixel with each other or the labels.
    std::vector<PixelBox> all = AxisLabelBoxes();
    const std::vector<PixelBox>& names = CoodPictureNotes().names;
    all.insert(all.end(), names.begin(), names.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(all[i].Overlaps(all[j]));
}

TEST_F(VertexNames, TheAxesGiveTheirLabelsBoxesWhereTheyWriteThem)
{
    for (const int dim : {2, 3}) {
        gDim = static_cast<int16_t>(dim);
        DrawAxes();
        std::vector<PixelBox> written;
        scene.cood.List().ForEach([&](const DrawPrimitive& p) {
            if (p.kind == Kind::Text)
                written.push_back({p.a.x, p.a.y, static_cast<int>(kCharWidth * p.text.size()), 18});
        });
        EXPECT_EQ(AxisLabelBoxes(), written) << dim;
        EXPECT_EQ(written.size(), 7u);
    }
}

// A place off the area is never chosen, and with nothing free the name stays at its vertex.
TEST(FreeNamePlace, TriesTheFixedOrderInsideTheAreaAndKeepsTheVertexWhenNoneIsFree)
{
    const PixelBox box{100, 100, 18, 18};
    EXPECT_EQ(FreeNamePlace(box, {}, 321, 297), box);
    const PixelBox here{105, 105, 2, 2};
    EXPECT_EQ(FreeNamePlace(box, {here}, 321, 297), (PixelBox{100, 82, 18, 18}));
    EXPECT_EQ(FreeNamePlace(box, {here, {100, 82, 1, 1}}, 321, 297), (PixelBox{82, 100, 18, 18}));
    EXPECT_EQ(FreeNamePlace({100, 5, 18, 18}, {{101, 6, 1, 1}}, 321, 297),
              (PixelBox{82, 5, 18, 18}));
    EXPECT_EQ(FreeNamePlace({5, 5, 18, 18}, {{6, 6, 1, 1}}, 321, 297), (PixelBox{5, 5, 18, 18}));
    EXPECT_EQ(FreeNamePlace(box, {{0, 0, 321, 297}}, 321, 297), box);
}

} // namespace
