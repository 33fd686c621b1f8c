#include "display/display_areas.h"
#include "display/formula_panel.h"
#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "program/start_up.h"
#include "scene/correspondence.h"
#include "scene/figure_render.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/dialogs/frmEdit.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_actions.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "widgets/clickable_image.h"
#include "widgets/modal.h"
#include "widgets/picture_area.h"
#include "widgets/primitive_qt.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

const QRgb kGreen = qRgb(0, 160, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

class LessonAids : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.CreateAreas();
        gDim = 2;
        SetDiscsSelected(false);
    }
    void TearDown() override { SetDiscsSelected(true); }
    const QImage& Img() const { return env.cood->image(); }
    // The texts of the coordinate area's list.
    QStringList Texts() const
    {
        QStringList texts;
        env.cood->List().ForEach([&](const DrawPrimitive& p) {
            if (p.kind == DrawPrimitive::Kind::Text) texts << QString::fromStdU16String(p.text);
        });
        return texts;
    }

    TestEnv env;
};

TEST_F(LessonAids, ATranslationIsJoinedByADashedSegmentUnderTheFigure)
{
    lessonAids.joinPoints = true;
    SetFigure({{1, 1}}, "A");
    CommitFigure();
    env.cood->Cls();
    DrawFigure();
    gIdouX = 4;
    gIdouY = 0;
    gIdouCount = 1;
    RepeatTranslation();
    // From pixel (176, 144) to (240, 144): 4 pixels on, 2 off, 4 free at each end around the
    // vertices' own pixels.
    for (int x = 176; x <= 240; ++x) {
        SCOPED_TRACE(x);
        const QRgb want = x == 176 || x == 240 ? kBlack
                          : x < 180 || x > 236 ? kWhite
                          : (x - 180) % 6 < 4  ? kGreen
                                               : kWhite;
        EXPECT_TRUE(IsColour(Img(), x, 144, want));
        EXPECT_TRUE(IsColour(Img(), x, 143, kWhite));
        EXPECT_TRUE(IsColour(Img(), x, 145, kWhite));
    }
    EXPECT_EQ(CountColour(Img(), kGreen), CountColour(Img(), kGreen, QRect(180, 144, 57, 1)));
}

TEST_F(LessonAids, JoiningLeavesTheAreasDrawingStateAsItWas)
{
    lessonAids.joinPoints = true;
    SetFigure({{1, 1}}, "A");
    NoteMotionStart(Motion{});
    gChouten[0].x = 5;
    env.cood->SetPosition(12.5, 30);
    env.cood->SetLineStyle(2);
    DrawCorrespondence();
    EXPECT_GT(CountColour(Img(), kGreen), 0);
    EXPECT_EQ(env.cood->CurrentX(), 12.5);
    EXPECT_EQ(env.cood->CurrentY(), 30);
    EXPECT_EQ(env.cood->LineStyle(), 2);
}

TEST_F(LessonAids, EachDrawnPositionIsJoinedToThePreviousOne)
{
    lessonAids.joinPoints = true;
    SetFigure({{0, 0}, {0, 1}}, "A-B");
    env.cood->Cls();
    gIdouX = 2;
    gIdouY = 0;
    gIdouCount = 3;
    RepeatTranslation();
    // Three steps of 32 pixels for each vertex on rows 160 and 144, and nothing between them.
    EXPECT_TRUE(IsColour(Img(), 165, 160, kGreen));
    EXPECT_TRUE(IsColour(Img(), 197, 160, kGreen));
    EXPECT_TRUE(IsColour(Img(), 229, 144, kGreen));
    EXPECT_EQ(CountColour(Img(), kGreen, QRect(0, 146, 321, 13)), 0);
    EXPECT_EQ(CountColour(Img(), kGreen, QRect(0, 0, 321, 144)), 0);
    // The edges stand over the green lines: the figure's black pixels at each position.
    EXPECT_TRUE(IsColour(Img(), 224, 152, kBlack));
}

TEST_F(LessonAids, AZRotationInThePlaneIsJoinedByAnArcAboutItsCentre)
{
    lessonAids.joinPoints = true;
    SetFigure({{5, 0}}, "A");
    env.cood->Cls();
    gRotateAngle = 90;
    gRotateX = 0;
    gRotateY = 0;
    gRotateZ = 1;
    gRotateCount = 1;
    RepeatRotation();
    int green = 0;
    for (int y = 0; y < Img().height(); ++y) {
        for (int x = 0; x < Img().width(); ++x) {
            if (!IsColour(Img(), x, y, kGreen)) continue;
            ++green;
            EXPECT_NEAR(std::hypot(x - 160.0, y - 160.0), 80.0, 1.0) << x << "," << y;
            EXPECT_GE(x, 160);
            EXPECT_LE(y, 160);
        }
    }
    // A quarter of a circle of radius 80 is about 126 pixels long, two thirds of it drawn.
    EXPECT_GT(green, 70);
    EXPECT_LT(green, 100);
    // The chord's middle stays white: no straight segment.
    EXPECT_EQ(CountColour(Img(), kGreen, QRect(195, 115, 10, 10)), 0);
}

TEST_F(LessonAids, ATurnAboutACentreIsJoinedByAnArcAboutThatCentre)
{
    lessonAids.joinPoints = true;
    SetFigure({{4, 1}}, "A");
    env.cood->Cls();
    DrawFigure();
    lessonMoves.turnCentreX = 2;
    lessonMoves.turnCentreY = 1;
    lessonMoves.turnAngle = 90;
    lessonMoves.turnCount = 1;
    RepeatLessonMove(lessonMoves.turnCount, StoredTurn());
    // A quarter circle of 32 pixels about pixel (192, 144), from (224, 144) up to (192, 112).
    int green = 0;
    for (int y = 0; y < Img().height(); ++y) {
        for (int x = 0; x < Img().width(); ++x) {
            if (!IsColour(Img(), x, y, kGreen)) continue;
            ++green;
            EXPECT_NEAR(std::hypot(x - 192.0, y - 144.0), 32.0, 1.0) << x << "," << y;
            EXPECT_GT(x, 192);
            EXPECT_LT(y, 144);
        }
    }
    EXPECT_GT(green, 20); // 50 pixels long, 8 left free, 4 in 6 drawn
    EXPECT_LT(green, 40);
}

// A lesson move's report line too wide for the panel goes on under itself, broken at a blank.
TEST_F(LessonAids, LongLessonReportLinesWrapInsideThePanel)
{
    struct Case {
        const char* name;
        int dim;
        int (*run)();
        QStringList lines;
    } cases[] = {
        {"short turn: one line as before",
         2,
         [] {
             lessonMoves.turnCentreX = 2;
             lessonMoves.turnCentreY = 1;
             lessonMoves.turnAngle = 90;
             return RepeatLessonMove(lessonMoves.turnCount, StoredTurn());
         },
         {QStringLiteral("回転移動 中心( 2, 1, 0)  90°")}},
        {"turn about an axis in space: axis and angle on the second line",
         3,
         [] {
             lessonMoves.turnAxisX = 1;
             lessonMoves.turnAxisZ = 0;
             lessonMoves.turnAngle = 90;
             return RepeatLessonMove(lessonMoves.turnCount, StoredTurn());
         },
         {QStringLiteral("回転移動 中心( 0, 0, 0)"), QStringLiteral("軸( 1, 0, 0)  90°")}},
        {"dilation with long numbers: the factor on the second line",
         2,
         [] {
             lessonMoves.dilationCentreX = -2.5f;
             lessonMoves.dilationCentreY = 3.5f;
             lessonMoves.dilationFactor = -1.5f;
             return RepeatLessonMove(lessonMoves.dilationCount, StoredDilation());
         },
         {QStringLiteral("拡大縮小 中心(-2.5, 3.5, 0)"), QStringLiteral("倍率-1.5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCurriculumParameters();
        gDim = c.dim;
        SetFigure({{1, 0, 0}}, "A");
        ClearFormulaPanel();
        EXPECT_EQ(c.run(), 1);
        EXPECT_EQ(FormulaPanelLines(), c.lines);
        EXPECT_EQ(env.shiki->CurrentY(), c.lines.size() * env.shiki->LineHeight());
        // Every printed part ends inside the panel, and its rightmost columns stay blue.
        const QImage& panel = env.shiki->image();
        env.shiki->List().ForEach([&](const DrawPrimitive& p) {
            if (p.kind != DrawPrimitive::Kind::Text) return;
            const QString text = QString::fromStdU16String(p.text);
            EXPECT_LE(p.a.x + QFontMetricsF(ToQFont(p.font)).horizontalAdvance(text), panel.width())
                << text.toStdString();
        });
        EXPECT_EQ(CountColour(panel, kWhite, QRect(panel.width() - 3, 0, 3, panel.height())), 0);
    }
}

TEST_F(LessonAids, AScalingFromACentreIsJoinedAlongItsRay)
{
    struct Case {
        const char* name;
        float k;
        int from, to; // the ray's ends on row 144
        int start; // where its dashes start
    } cases[] = {{"factor 2: the centre to the image", 2, 176, 240, 176},
                 {"factor -1: from the vertex through the centre", -1, 144, 208, 208}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lessonAids.joinPoints = true;
        SetFigure({{3, 1}}, "A");
        env.cood->Cls();
        DrawFigure();
        lessonMoves.dilationCentreX = 1;
        lessonMoves.dilationCentreY = 1;
        lessonMoves.dilationFactor = c.k;
        lessonMoves.dilationCount = 1;
        RepeatLessonMove(lessonMoves.dilationCount, StoredDilation());
        // Dashes from 4 pixels after the ray's start to 4 before its end; the vertices' pixels and
        // the orange cross of the centre (168 to 184) over them.
        for (int x = c.from; x <= c.to; ++x) {
            SCOPED_TRACE(x);
            if (x == 208 || (x >= 168 && x <= 184) || x == (c.k > 0 ? 240 : 144)) continue;
            const bool dash =
                x >= c.from + 4 && x <= c.to - 4 && (std::abs(x - c.start) - 4) % 6 < 4;
            EXPECT_EQ(IsColour(Img(), x, 144, kGreen), dash);
        }
        EXPECT_EQ(CountColour(Img(), kGreen),
                  CountColour(Img(), kGreen, QRect(c.from, 144, c.to - c.from + 1, 1)));
    }
}

TEST_F(LessonAids, ClockwiseAxesTurnTheArcTheOtherWay)
{
    lessonAids.joinPoints = true;
    SetFigure({{5, 0}}, "A");
    env.cood->Cls();
    gRotateAngle = 90;
    gRotateX = 0;
    gRotateY = 0;
    gRotateZ = -2;
    gRotateCount = 1;
    RepeatRotation();
    EXPECT_GT(CountColour(Img(), kGreen, QRect(160, 161, 161, 136)), 50);
    EXPECT_EQ(CountColour(Img(), kGreen, QRect(0, 0, 321, 159)), 0);
}

TEST_F(LessonAids, RotationsInSpaceAndCompositePassesUseStraightSegments)
{
    struct Case {
        const char* name;
        int dim;
        bool composite;
    } cases[] = {{"z rotation in 3D", 3, false}, {"composite pass in 2D", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gDim = static_cast<int16_t>(c.dim);
        lessonAids.joinPoints = true;
        SetFigure({{5, 0}}, "A");
        env.cood->Cls();
        gRotateAngle = 90;
        gRotateX = 0;
        gRotateY = 0;
        gRotateZ = 1;
        if (c.composite) {
            gCmd = u"R";
            gNrepeat = 1;
            RunCompositeSequence();
        } else {
            gRotateCount = 1;
            RepeatRotation();
        }
        // The chord from (240, 160) to (160, 80) passes (200, 120).
        EXPECT_GT(CountColour(Img(), kGreen, QRect(197, 117, 7, 7)), 0);
        EXPECT_EQ(CountColour(Img(), kGreen, QRect(220, 90, 20, 20)), 0);
    }
}

TEST_F(LessonAids, AReflectionFromItsDialogIsJoinedFromWhereTheFigureWas)
{
    lessonAids.joinPoints = true;
    SetFigure({{2, 3}}, "A");
    env.cood->Cls();
    DrawFigure();
    const Figure before = CurrentFigure();
    HalfTurnX();
    gTaishoX = 1;
    gTaishoY = gTaishoZ = 0;
    EXPECT_EQ(ReportReflectionFrom(before), u"対称移動( 1, 0, 0)");
    // From (192, 112) down to (192, 208).
    EXPECT_GT(CountColour(Img(), kGreen, QRect(192, 113, 1, 95)), 50);
    EXPECT_EQ(CountColour(Img(), kGreen), CountColour(Img(), kGreen, QRect(192, 113, 1, 95)));
}

TEST_F(LessonAids, NothingIsJoinedWhenOffOrWhenNoStepMovedTheFigure)
{
    SetFigure({{1, 1}, {3, 1}}, "A-B");
    env.cood->Cls();
    gIdouCount = 3;
    RepeatTranslation();
    EXPECT_EQ(CountColour(Img(), kGreen), 0);
    // On: a redraw, a new figure and a forgotten start join nothing.
    lessonAids.joinPoints = true;
    RedrawAll();
    ShowNewFigure(u"t");
    NoteMotionStart();
    ForgetMotion();
    gChouten[0].x = 5;
    DrawFigure();
    EXPECT_EQ(CountColour(Img(), kGreen), 0);
    // A start left over from a figure of another size joins nothing either.
    NoteMotionStart();
    gChoutenCount = 1;
    gChouten[0].x = 7;
    DrawFigure();
    EXPECT_EQ(CountColour(Img(), kGreen), 0);
}

TEST_F(LessonAids, FarAwayPointsAreJoinedWithinTheAreaAtOnce)
{
    lessonAids.joinPoints = true;
    SetFigure({{0, 0}}, "A");
    env.cood->Cls();
    NoteMotionStart();
    gChouten[0].x = 1e30f;
    DrawFigure();
    EXPECT_GT(CountColour(Img(), kGreen, QRect(0, 160, 321, 1)), 100); // 156 pixels, 4 in 6
    NoteMotionStart(RotationMotion(gDim, 1e9f, 0, 0, 1));
    gChouten[0] = {1e20f, 0, 0};
    DrawFigure();
    NoteMotionStart(RotationMotion(gDim, std::nanf(""), 0, 0, 1));
    gChouten[0] = {std::nanf(""), 0, 0};
    DrawFigure();
    SUCCEED();
}

// A figure coming back from far away is joined as one going there: dashed up to the gap before its
// vertex, however far the start (the pattern is counted from the part within the area).
TEST_F(LessonAids, PointsComingBackFromFarAwayAreJoinedWithinTheAreaAtOnce)
{
    const struct {
        const char* name;
        float far;
    } cases[] = {{"a thousand million millions", 1e15f},
                 {"a hundred times that", 1e17f},
                 {"beyond any pixel", 1e30f}};
    lessonAids.joinPoints = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFigure({{c.far, 0}}, "A");
        env.cood->Cls();
        NoteMotionStart();
        gChouten[0].x = 0;
        DrawFigure();
        EXPECT_GT(CountColour(Img(), kGreen, QRect(164, 160, 157, 1)), 100); // 4 in 6
        EXPECT_EQ(CountColour(Img(), kGreen, QRect(161, 160, 3, 1)), 0);
        EXPECT_EQ(CountColour(Img(), kGreen), CountColour(Img(), kGreen, QRect(164, 160, 157, 1)));
    }
}

TEST_F(LessonAids, APrimeMarksEveryPositionAfterTheOneRead)
{
    gShowNames = kTrue;
    SetFigure({{1, 1}, {3, 1}}, "A-B");
    CommitFigure();
    env.cood->Cls();
    DrawFigure();
    gIdouCount = 1;
    RepeatTranslation();
    EXPECT_EQ(Texts(), (QStringList{"A", "B", "A", "B"}));
    lessonAids.primeNames = true;
    RepeatTranslation();
    ResetFigure();
    // The image drawn with the aid off counts: the one after it is the second.
    EXPECT_EQ(Texts(), (QStringList{"A", "B", "A", "B", "A″", "B″", "A", "B"}));
}

TEST_F(LessonAids, APrimeStaysOnARunThatCameBackAndNotOnARedrawOfTheFigureRead)
{
    // The names of the figure's two vertices in the picture, without the axes' labels; a count's
    // small digits joined to their letter as the subscript they stand for.
    const auto names = [this] {
        QStringList n;
        for (const QString& s : Texts()) {
            if (s.startsWith(QLatin1Char('A')) || s.startsWith(QLatin1Char('B'))) n << s;
            else if (!n.isEmpty() && s.front().isDigit())
                for (const QChar d : s) n.back() += QChar(u'₀' + (d.unicode() - u'0'));
        }
        return n;
    };
    const QStringList read = {"A", "B"};
    const QStringList moved = {"A′", "B′"};
    const QStringList second = {"A″", "B″"};
    struct Case {
        const char* name;
        void (*run)();
        QStringList expected;
    } cases[] = {
        {"a redraw of the figure read", [] { RedrawAll(); }, read},
        {"four quarter turns, back at the start",
         [] {
             gRotateAngle = 90;
             gRotateX = 0;
             gRotateY = 0;
             gRotateZ = 1;
             gRotateCount = 4;
             RepeatRotation();
         },
         read + moved + second + QStringList{"A₃", "B₃", "A₄", "B₄"}},
        {"two reflections in y = x, exactly back",
         [] {
             for (int i = 0; i < 2; ++i) {
                 ReflectInLine(0, 0, 1, 1);
                 DrawFigure();
             }
         },
         read + moved + second},
        {"a move, then a redraw",
         [] {
             gIdouX = 1;
             gIdouY = 0;
             gIdouZ = 0;
             gIdouCount = 1;
             RepeatTranslation();
             RedrawAll();
         },
         moved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gShowNames = kTrue;
        gClearEach = kFalse;
        lessonAids.primeNames = true;
        SetFigure({{1, 1}, {3, 1}}, "A-B");
        CommitFigure();
        ShowNewFigure(u"t");
        ASSERT_EQ(names(), read);
        c.run();
        EXPECT_EQ(names(), c.expected);
        // Read again: the first position is unmarked once more.
        ShowNewFigure(u"t");
        EXPECT_EQ(names(), read);
    }
}

TEST_F(LessonAids, UndoPutsBackWhetherTheFigureCountsAsMoved)
{
    gShowNames = kTrue;
    lessonAids.primeNames = true;
    SetFigure({{1, 1}, {3, 1}}, "A-B");
    CommitFigure();
    ShowNewFigure(u"t");
    const ProgramSnapshot read = TakeSnapshot();
    gIdouX = 1;
    gIdouY = 0;
    gIdouZ = 0;
    gIdouCount = 1;
    RepeatTranslation();
    RestoreSnapshot(read);
    RedrawAll();
    QStringList n;
    for (const QString& s : Texts())
        if (s.startsWith(QLatin1Char('A')) || s.startsWith(QLatin1Char('B'))) n << s;
    EXPECT_EQ(n, (QStringList{"A", "B"}));
}

TEST_F(LessonAids, APeriodLineFollowsARunThatCameBack)
{
    struct Case {
        const char* name;
        bool composite;
        float angle;
        int count;
        const char* line; // nullptr: no line
    } cases[] = {
        {"TR x 4 with 90 degrees", true, 90, 4, "4 回でもとの位置に戻りました"},
        {"TR x 9 with 90 degrees, the first return", true, 90, 9, "4 回でもとの位置に戻りました"},
        {"rotation by 30 degrees x 24", false, 30, 24, "12 回でもとの位置に戻りました"},
        {"rotation by 30 degrees x 11", false, 30, 11, nullptr},
        {"rotation by 45 degrees, clockwise x 8", false, -45, 8, "8 回でもとの位置に戻りました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool on : {false, true}) {
            lessonAids.showPeriod = on;
            SetFigure({{1, 0}, {3, 1}, {2, 4}}, "A-B-C-A");
            gIdouX = 1;
            gIdouY = 0;
            gIdouZ = 0;
            gRotateAngle = c.angle;
            gRotateX = 0;
            gRotateY = 0;
            gRotateZ = 1;
            QStringList expected;
            if (c.composite) {
                gCmd = u"TR";
                gNrepeat = static_cast<int16_t>(c.count);
                RunCompositeSequence();
                expected = QList16(CompositeSummaryLines(gCmd));
            } else {
                gRotateCount = static_cast<float>(c.count);
                RepeatRotation();
                expected << QStringLiteral("回転移動( 0, 0, 1) ") + (c.angle < 0 ? "-" : " ") +
                                QString::number(std::fabs(c.angle)) + QStringLiteral("°");
            }
            if (on && c.line) expected << QString::fromUtf8(c.line);
            EXPECT_EQ(FormulaPanelLines(), expected) << "on " << on;
        }
    }
}

// A name that would print over another name or a label of the axes is written elsewhere: the
// pixels of the one it would cover stay as they were, in the area's own font.
TEST_F(LessonAids, ANameKeepsClearOfTheNameOrLabelItWouldCover)
{
    const QRgb blue = PaletteColor(9);
    const struct {
        const char* name;
        QRect covered; // B's name at (5, 2) below the edge, or the origin's O from (-0.7, 0)
        void (*move)();
    } rows[] = {
        {"A′ on B after a reflection in x = 3", QRect(240, 130, 12, 16),
         [] {
             ReflectInLine(3, 0, 3, 1);
             DrawFigure();
         }},
        {"C′ on the origin's O", QRect(149, 160, 11, 18),
         [] {
             gIdouX = -5.7f;
             gIdouY = gIdouZ = 0;
             gIdouCount = 1;
             RepeatTranslation();
         }},
    };
    for (const bool on : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            gShowNames = kTrue;
            gClearEach = kFalse;
            lessonAids.primeNames = on;
            SetFigure({{1, 2}, {5, 2}, {5, 0}}, "A-B");
            CommitFigure();
            ShowNewFigure(u"t");
            const QImage before = Img().copy(r.covered);
            ASSERT_GT(CountColour(before, blue) + CountColour(before, kBlack), 8);
            r.move();
            EXPECT_EQ(Img().copy(r.covered) == before, on) << "on " << on;
        }
    }
    lessonAids = LessonOptions{};
}

TEST(PrimeNamesInTheWindow, CountTheImagesShowTheNewestAndStartAgainAtTheEditorsOK)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.Actions().Find("actPrimeNames")->trigger();
    ASSERT_TRUE(lessonAids.primeNames);
    const auto edit = [&w](bool make) {
        SetModalDriver([make](QDialog& d) {
            auto& e = static_cast<frmEdit&>(d);
            if (make) {
                ScriptedMessageBoxes yes;
                yes.Then(MsgAnswer::Yes);
                Click(d, "cmdClear");
                // Each vertex appended, then typed in; ＯＫ stores the last.
                for (const auto& v : {std::pair{"1", "1"}, {"4", "1"}, {"1", "3"}}) {
                    e.cmdApend_Click();
                    SetText(d, "TextX", v.first);
                    SetText(d, "TextY", v.second);
                }
                SetText(d, "txtWire", "A-B-C-A");
            }
            Click(d, "cmdOK");
        });
        w.cmdChouten_Click();
    };
    const auto img = [] { return CoodArea()->image(); };
    // The names of A in the picture, a count's small digits joined to their letter.
    const auto namesOfA = [] {
        QStringList n;
        CoodArea()->List().ForEach([&n](const DrawPrimitive& p) {
            if (p.kind != DrawPrimitive::Kind::Text || p.colour != PaletteColor(9)) return;
            const QString t = QString::fromStdU16String(p.text);
            if (t.startsWith(QLatin1Char('A'))) n << t;
            else if (p.font.pixelSize < 18 && !n.isEmpty() && n.back().size() == 1) n.back() += t;
        });
        return n;
    };
    // The newest colour along the left of the position from x = from (its A-C edge).
    const auto newestAt = [&img](float from) {
        return CountColour(img(), kNewestColour, QRect(int(160 + 16 * from), 112, 25, 34));
    };
    edit(true);
    EXPECT_EQ(namesOfA(), QStringList{"A"});
    EXPECT_EQ(CountColour(img(), kNewestColour), 0);
    gIdouX = 2;
    gIdouY = gIdouZ = 0;
    auto* again = Child<ClickableImage>(w, "imgIdou");
    again->Click();
    again->Click();
    EXPECT_EQ(namesOfA(), (QStringList{"A", "A′", "A″"}));
    EXPECT_GT(newestAt(5), 40);
    EXPECT_EQ(newestAt(3), 0);
    // The first image is black again: the middle of its edge B-C.
    EXPECT_TRUE(IsColour(img(), 232, 128, kBlack));
    again->Click();
    EXPECT_EQ(namesOfA(), (QStringList{"A", "A′", "A″", "A3"}));
    // The count is written in small digits, lowered beside its letter.
    DrawPrimitive digits;
    CoodArea()->List().ForEach([&digits](const DrawPrimitive& p) {
        if (p.kind == DrawPrimitive::Kind::Text && p.text == u"3") digits = p;
    });
    EXPECT_EQ(digits.font.pixelSize, 12);
    EXPECT_GT(CountColour(img(), PaletteColor(9), QRect(digits.a.x, digits.a.y, 10, 14)), 4);
    w.Undo();
    EXPECT_EQ(namesOfA(), (QStringList{"A", "A′", "A″"}));
    EXPECT_GT(newestAt(5), 40);
    again->Click();
    EXPECT_EQ(namesOfA(), (QStringList{"A", "A′", "A″", "A3"}));
    EXPECT_EQ(newestAt(5), 0);
    // ＯＫ in the editor starts the names again, the figure drawn as read.
    edit(false);
    EXPECT_EQ(namesOfA(), QStringList{"A"});
    EXPECT_EQ(CountColour(img(), kNewestColour), 0);
    w.Actions().Find("actPrimeNames")->trigger();
    lessonAids = LessonOptions{};
}

// The icon's translation, twice, named as one; undo takes the line back with the step.
TEST(LessonAidEntries, TheOneMoveLineFollowsEachCommandAndItsUndo)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    w.Actions().Find("actOneMove")->trigger();
    gIdouX = 3;
    gIdouY = -2;
    Child<ClickableImage>(w, "imgIdou")->Click();
    Child<ClickableImage>(w, "imgIdou")->Click();
    EXPECT_EQ(FormulaPanelLines().constLast(), QStringLiteral("= 平行移動(6, -4)"));
    w.Undo();
    EXPECT_EQ(FormulaPanelLines().constLast(), QStringLiteral("= 平行移動(3, -2)"));
    Child<ClickableImage>(w, "imgIdou")->Click();
    EXPECT_EQ(FormulaPanelLines().constLast(), QStringLiteral("= 平行移動(6, -4)"));
    w.Actions().Find("actOneMove")->trigger();
    EXPECT_FALSE(lessonAids.oneMove);
}

// 動きを見せる: a remembered check; a run with it on shows the figure between its positions on the
// way, and ends with the picture, the panel and the figure of the run without it.
TEST(LessonAidEntries, TheMotionIsARememberedCheckAndARunEndsWithTheSamePicture)
{
    TestEnv env(true);
    const auto run = [](bool motion) {
        frmMain w;
        w.Start();
        QAction* a = w.Actions().Find("actShowMotion");
        EXPECT_TRUE(a->isCheckable());
        EXPECT_TRUE(w.Actions().ContextMenu()->actions().contains(a));
        EXPECT_FALSE(a->isChecked());
        if (motion) a->trigger();
        EXPECT_EQ(lessonAids.showMotion, motion);
        const QImage start = CoodArea()->image();
        // Taken while the window waits between two frames, when there are frames.
        QImage during;
        QTimer::singleShot(200, [&during] { during = CoodArea()->image(); });
        gIdouX = 3;
        gIdouY = -2;
        Child<ClickableImage>(w, "imgIdou")->Click();
        const auto ending =
            std::make_tuple(CoodArea()->image(), FormulaPanelLines(), CurrentFigure());
        const QImage& picture = std::get<0>(ending);
        EXPECT_EQ(during.isNull(), !motion);
        if (motion) {
            EXPECT_NE(during, start);
            EXPECT_NE(during, picture);
            // Remembered: a new window starts with it checked; off again for the other tests.
            StartLessonOptions();
            frmMain again;
            again.Start();
            EXPECT_TRUE(again.Actions().Find("actShowMotion")->isChecked());
            EXPECT_TRUE(QSettings().value(QStringLiteral("showMotion")).toBool());
            again.Actions().Find("actShowMotion")->trigger();
        }
        return ending;
    };
    const auto without = run(false);
    const auto with = run(true);
    EXPECT_EQ(std::get<0>(with), std::get<0>(without));
    EXPECT_EQ(std::get<1>(with), std::get<1>(without));
    EXPECT_TRUE(std::get<2>(with) == std::get<2>(without));
    EXPECT_EQ(lessonAids, LessonOptions{});
}

// The lines are part of the picture: in its list, which copies, exports and prints replay, and
// in what undo and redo put back.
TEST(LessonAidEntries, TheLinesArePartOfThePictureAndItsHistory)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    lessonAids.joinPoints = true;
    auto greenLines = [] {
        int n = 0;
        CoodArea()->List().ForEach([&n](const DrawPrimitive& p) {
            if (p.kind == DrawPrimitive::Kind::Line && p.colour == kGreen) ++n;
        });
        return n;
    };
    gIdouX = 3;
    Child<ClickableImage>(w, "imgIdou")->Click();
    const int lines = greenLines();
    EXPECT_GT(lines, 6);
    EXPECT_GT(CountColour(CoodArea()->image(), kGreen), lines);
    w.Undo();
    EXPECT_EQ(greenLines(), 0);
    EXPECT_EQ(CountColour(CoodArea()->image(), kGreen), 0);
    w.Redo();
    EXPECT_EQ(greenLines(), lines);
    lessonAids = LessonOptions{};
}

TEST(LessonAidEntries, AreCheckableOffAtFirstAndRemembered)
{
    TestEnv env(true);
    {
        frmMain w;
        w.Start();
        for (const char* name : {"actJoinPoints", "actPrimeNames", "actShowPeriod", "actOneMove"}) {
            SCOPED_TRACE(name);
            QAction* a = w.Actions().Find(name);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isCheckable());
            EXPECT_FALSE(a->isChecked());
            EXPECT_TRUE(w.Actions().ContextMenu()->actions().contains(a));
        }
        EXPECT_EQ(w.Actions().Find("actJoinPoints")->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Shift+L")));
        EXPECT_EQ(w.Actions().Find("actShowPeriod")->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        EXPECT_EQ(w.Actions().Find("actOneMove")->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        EXPECT_EQ(lessonAids, LessonOptions{});
        w.Actions().Find("actJoinPoints")->trigger();
        w.Actions().Find("actShowPeriod")->trigger();
        EXPECT_TRUE(lessonAids.joinPoints);
        EXPECT_FALSE(lessonAids.primeNames);
        EXPECT_TRUE(lessonAids.showPeriod);
        EXPECT_TRUE(w.Actions().Find("actJoinPoints")->isChecked());
    }
    StartLessonOptions();
    {
        frmMain w;
        w.Start();
        EXPECT_TRUE(lessonAids.joinPoints);
        EXPECT_TRUE(lessonAids.showPeriod);
        EXPECT_TRUE(w.Actions().Find("actShowPeriod")->isChecked());
        EXPECT_FALSE(w.Actions().Find("actPrimeNames")->isChecked());
        // Off again for the other tests of this program.
        w.Actions().Find("actJoinPoints")->trigger();
        w.Actions().Find("actShowPeriod")->trigger();
    }
    EXPECT_EQ(lessonAids, LessonOptions{});
    EXPECT_FALSE(QSettings().value(QStringLiteral("joinPoints")).toBool());
    // The start values, as a fresh program has them, are all off whatever was chosen.
    lessonAids = LessonOptions{true, true, true};
    StartProgramState();
    EXPECT_EQ(lessonAids, LessonOptions{});
}

} // namespace
