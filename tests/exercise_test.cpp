#include "geometry/exercise.h"

#include "desktop_platform/qt_text.h"
#include "display/formula_panel.h"
#include "geometry/coincide.h"
#include "geometry/random_choice.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "model/figure_index.h"
#include "program/exercise_routines.h"
#include "scene/axes.h"
#include "scene/exercise_target.h"
#include "scene/figure_render.h"
#include "scene/lesson_options.h"
#include "scene/move_marker.h"
#include "support/fake_message_box.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/figure_command.h"
#include "ui/main/frmMain.h"
#include "ui/main/history_window.h"
#include "ui/main/main_actions.h"
#include "ui/main/pace_setting.h"
#include "view/display_state.h"
#include "view/projection.h"
#include "widgets/clickable_image.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

const QRgb kGrey = qRgb(160, 160, 160);

bool Whole(float v) { return v == std::round(v); }

// The values a pupil can find: whole vectors and centres, the listed angles, lines x = a, y = b,
// y = x + c, y = -x + c through whole points.
void ExpectSchoolValues(const ExerciseMove& m, bool moreAngles)
{
    switch (m.type) {
    case ExerciseMove::Type::Vector:
        EXPECT_TRUE(Whole(m.a) && Whole(m.b));
        EXPECT_FALSE(m.a == 0 && m.b == 0);
        break;
    case ExerciseMove::Type::Turn: {
        EXPECT_TRUE(Whole(m.a) && Whole(m.b));
        const std::vector<float> angles =
            moreAngles ? std::vector<float>{45, 60, 90, 120, 180} : std::vector<float>{90, 180};
        EXPECT_NE(std::find(angles.begin(), angles.end(), m.angle), angles.end()) << m.angle;
        break;
    }
    case ExerciseMove::Type::Mirror: {
        EXPECT_TRUE(Whole(m.a) && Whole(m.b) && Whole(m.c) && Whole(m.d));
        const float dx = m.c - m.a, dy = m.d - m.b;
        EXPECT_TRUE((dx == 0 && dy == 1) || (dx == 1 && (dy == 0 || dy == 1 || dy == -1)));
        break;
    }
    }
}

// The form of a move, to see that every listed one occurs.
std::string Form(const ExerciseMove& m)
{
    switch (m.type) {
    case ExerciseMove::Type::Vector: return "vector";
    case ExerciseMove::Type::Turn: return "turn " + std::to_string(static_cast<int>(m.angle));
    case ExerciseMove::Type::Mirror: break;
    }
    const float dx = m.c - m.a, dy = m.d - m.b;
    return dx == 0 ? "x = a" : dy == 0 ? "y = b" : dy > 0 ? "y = x + c" : "y = -x + c";
}

std::set<std::string> FormsOf(ExerciseKind kind, bool moreTurns)
{
    const std::set<std::string> lines{"x = a", "y = b", "y = x + c", "y = -x + c"};
    switch (kind) {
    case ExerciseKind::Translation: return {"vector"};
    case ExerciseKind::Rotation: return {"turn 90", "turn 180"};
    case ExerciseKind::Reflection: return lines;
    case ExerciseKind::Mixed: break;
    }
    std::set<std::string> all = lines;
    for (const char* f : {"vector", "turn 90", "turn 180"}) all.insert(f);
    if (moreTurns)
        for (const char* f : {"turn 45", "turn 60", "turn 120"}) all.insert(f);
    return all;
}

struct KindRow {
    const char* name;
    ExerciseKind kind;
    int moves;
    int dim;
    bool moreTurns = false;
};
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class ExerciseKinds : public ::testing::TestWithParam<KindRow> {};

// A thousand seeded targets of each kind for the flag of the library: inside the view (and so the
// position between two moves), not the figure, made of school values, each reached by its answer.
TEST_P(ExerciseKinds, AThousandTargetsFitAndTheirAnswersReachThem)
{
    const KindRow& row = GetParam();
    TestEnv env;
    gDim = static_cast<int16_t>(row.dim);
    SetFigure({{0, 0}, {0, 6}, {4, 6}, {3, 5}, {4, 4}, {0, 4}}, "A-B-C-D-E-F");
    const std::array<Zahyo, MAXCHOUTEN> figure = gChouten;
    std::set<std::string> forms;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedChoices(static_cast<std::uint32_t>(seed));
        gChouten = figure;
        ASSERT_TRUE(ChooseExercise(row.kind, InsideView, row.moreTurns));
        const Exercise& e = CurrentExercise();
        ASSERT_TRUE(e.running);
        ASSERT_EQ(static_cast<int>(e.moves.size()), row.moves);
        for (const ExerciseMove& m : e.moves) {
            ExpectSchoolValues(m, row.kind == ExerciseKind::Mixed && row.moreTurns);
            forms.insert(Form(m));
        }
        bool shows = false;
        for (int i = 0; i < e.count; ++i) {
            EXPECT_TRUE(InsideView(e.target[i])) << i;
            bool onFigure = false;
            for (int j = 0; j < e.count; ++j)
                onFigure = onFigure || PointsCoincide(e.target[i], figure[j]);
            shows = shows || !onFigure;
        }
        EXPECT_TRUE(shows);
        // The answer of two moves draws the position between them in the view as well.
        if (e.moves.size() > 1) {
            const std::array<Zahyo, MAXCHOUTEN> between =
                MovedBy({e.moves.front()}, figure, e.count);
            for (int i = 0; i < e.count; ++i) EXPECT_TRUE(InsideView(between[i])) << i;
        }
        EXPECT_FALSE(ExerciseSolvedNow());
        // 答えを見る, from a figure the pupil has moved meanwhile.
        gChouten[0].x += 1;
        EXPECT_FALSE(ShowExerciseAnswer().empty());
        EXPECT_TRUE(ExerciseSolvedNow());
    }
    EXPECT_EQ(forms, FormsOf(row.kind, row.moreTurns));
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseKinds,
    ::testing::Values(KindRow{"translation", ExerciseKind::Translation, 1, 2},
                      KindRow{"rotation", ExerciseKind::Rotation, 1, 2},
                      KindRow{"reflection", ExerciseKind::Reflection, 1, 2},
                      KindRow{"mixed", ExerciseKind::Mixed, 2, 2},
                      KindRow{"mixed_in_space", ExerciseKind::Mixed, 2, 3},
                      KindRow{"mixed_with_more_turns", ExerciseKind::Mixed, 2, 2, true},
                      KindRow{"mixed_in_space_with_more_turns", ExerciseKind::Mixed, 2, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every figure of the library, in the mode it is read in, gets exercises of every kind.
TEST(Exercise, EveryLibraryFigureGetsEveryKind)
{
    TestEnv env(true);
    int figures = 0;
    LoadFigureIndex([&figures](const std::u16string&) { ++figures; });
    ASSERT_GT(figures, 5);
    for (int row = 0; row < figures; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(LoadSelectedFigure(row));
        for (ExerciseKind kind : {ExerciseKind::Translation, ExerciseKind::Rotation,
                                  ExerciseKind::Reflection, ExerciseKind::Mixed}) {
            for (std::uint32_t seed = 0; seed < 50; ++seed) {
                SeedChoices(seed);
                ASSERT_TRUE(ChooseExercise(kind, InsideView))
                    << Q(ExerciseKindName(kind)).toStdString();
            }
        }
    }
}

TEST(Exercise, TheSameSeedGivesTheSameExercise)
{
    TestEnv env;
    gDim = 2;
    SetFigure({{1, 1}, {3, 1}, {1, 2}}, "A-B-C-A");
    SeedChoices(5u);
    ASSERT_TRUE(ChooseExercise(ExerciseKind::Mixed, InsideView));
    const Exercise first = CurrentExercise();
    SeedChoices(5u);
    ASSERT_TRUE(ChooseExercise(ExerciseKind::Mixed, InsideView));
    EXPECT_EQ(CurrentExercise(), first);
    // The stored parameters stay: choosing computes with explicit values only.
    EXPECT_EQ(gIdouX, 1);
    EXPECT_EQ(gIdouY, 0);
}

TEST(Exercise, AnEmptyOrTooLargeFigureGetsNoExercise)
{
    TestEnv env;
    gDim = 2;
    ScriptedMessageBoxes boxes;
    SetFigure({}, "");
    EXPECT_FALSE(StartExercise(ExerciseKind::Translation));
    SetFigure({{-9.5f, -8}, {9.5f, 9.5f}}, "A-B");
    EXPECT_FALSE(StartExercise(ExerciseKind::Rotation));
    EXPECT_FALSE(CurrentExercise().running);
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("この図形では練習問題を作れません。")));
}

// Room for a disc on the left and top, for a primed name on the right and below: in 2D the pixel
// x from 4 to 305 and y from 4 to 279.
TEST(ExerciseTarget, InsideTheViewLeavesRoomForDiscsAndNames)
{
    TestEnv env;
    gDim = 2;
    const struct {
        float x, y;
        bool inside;
    } rows[] = {{0, 0, true},       {-9.75f, 0, true},   {-9.8f, 0, false},
                {9.0625f, 0, true}, {9.125f, 0, false},  {0, 9.75f, true},
                {0, 9.8f, false},   {0, -7.4375f, true}, {0, -7.5f, false}};
    for (const auto& r : rows)
        EXPECT_EQ(InsideView(Zahyo{r.x, r.y, 0}), r.inside) << r.x << ", " << r.y;
    // In 3D the projection counts: z = 5 moves a point 2 units left.
    gDim = 3;
    EXPECT_FALSE(InsideView(Zahyo{-8, 0, 5}));
    EXPECT_TRUE(InsideView(Zahyo{-7, 0, 5}));
}

TEST(ExerciseTarget, IsDrawnInGreyUnderTheFigureAfterEveryErase)
{
    TestEnv env;
    env.CreateAreas();
    gDim = 2;
    gShowNames = kTrue;
    SetFigure({{-3, -3}}, "A");
    Exercise& e = CurrentExercise();
    e.running = true;
    e.count = 2;
    e.wire = u"A-B";
    e.target[0] = {1, 1, 0};
    e.target[1] = {5, 1, 0};
    PictureArea* a = env.cood;
    a->SetLineStyle(2);
    a->SetFillSolid(false);
    a->SetFillColor(qRgb(1, 2, 3));
    DrawAxes();
    const QImage& img = a->image();
    // Discs at both target vertices, the edge between them dashed, the names grey.
    EXPECT_TRUE(IsColour(img, 176, 144, kGrey));
    EXPECT_TRUE(IsColour(img, 240, 144, kGrey));
    const int edge = CountColour(img, kGrey, QRect(184, 144, 48, 1));
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 44);
    QStringList texts;
    a->List().ForEach([&](const DrawPrimitive& p) {
        if (p.kind == DrawPrimitive::Kind::Text && p.colour == kGrey)
            texts << QString::fromStdU16String(p.text);
    });
    EXPECT_EQ(texts, (QStringList{"A", "B"}));
    // The drawing state is the axes' own, as without an exercise.
    EXPECT_EQ(a->LineStyle(), 0);
    EXPECT_FALSE(a->FillSolid());
    EXPECT_EQ(a->FillColor(), qRgb(1, 2, 3));
    const QPointF after(a->CurrentX(), a->CurrentY());
    e.running = false;
    DrawAxes();
    EXPECT_EQ(CountColour(a->image(), kGrey), 0);
    EXPECT_EQ(QPointF(a->CurrentX(), a->CurrentY()), after);
}

class ExerciseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.Start();
        Child<QRadioButton>(w, "opt2D")->click();
        SeedChoices(11u);
    }
    const QImage& Img() { return Child<PictureArea>(w, "pctCood")->image(); }
    void Trigger(const char* action) { w.Actions().Find(action)->trigger(); }
    // Moves the figure by the vector of a translation exercise with the 平行移動 icon.
    void TranslateBy(float a, float b)
    {
        gIdouX = a;
        gIdouY = b;
        gIdouZ = 0;
        Child<ClickableImage>(w, "imgIdou")->Click();
    }

    TestEnv env{true};
    ScriptedMessageBoxes boxes;
    frmMain w;
};

TEST_F(ExerciseWindow, StartingDrawsTheGreyTargetUnderTheFigureAndTellsTheTask)
{
    Trigger("actExerciseTranslation");
    ASSERT_TRUE(CurrentExercise().running);
    EXPECT_EQ(FormulaPanelLines(),
              (QStringList{QStringLiteral("練習問題: 平行移動"),
                           QStringLiteral("灰色の図形にぴったり重ねましょう。")}));
    EXPECT_GT(CountColour(Img(), kGrey), 30);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("練習問題 平行移動"));
    // With 消す the target is drawn again under every position.
    Child<QRadioButton>(w, "optClear")->click();
    const int grey = CountColour(Img(), kGrey);
    TranslateBy(0, -1);
    EXPECT_EQ(CountColour(Img(), kGrey) > 0, true);
    EXPECT_NEAR(CountColour(Img(), kGrey), grey, grey / 3);
}

TEST_F(ExerciseWindow, ReachingTheTargetCountsTheStepsAndSaysSo)
{
    Trigger("actExerciseTranslation");
    const ExerciseMove m = CurrentExercise().moves.at(0);
    TranslateBy(1, 0);
    TranslateBy(m.a - 1, m.b);
    EXPECT_TRUE(CurrentExercise().solved);
    EXPECT_EQ(FormulaPanelLines().last(), QStringLiteral("できました！ 2 手"));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("できました！ 2 手")});
    // Undo takes the success back with the step; the same step again says so again.
    w.Undo();
    EXPECT_FALSE(CurrentExercise().solved);
    EXPECT_EQ(CurrentExercise().steps, 1);
    w.Redo();
    EXPECT_TRUE(CurrentExercise().solved);
    EXPECT_EQ(FormulaPanelLines().last(), QStringLiteral("できました！ 2 手"));
    EXPECT_EQ(boxes.Texts().size(), 1);
}

// The box opens once the step is in the history: its entry is the current row of the history
// window and names the undo, and it holds the success line.
TEST_F(ExerciseWindow, TheSuccessIsAnnouncedOnceTheHistoryHoldsTheStep)
{
    Trigger("actExerciseTranslation");
    w.ShowHistoryWindow();
    auto* view = Child<QUndoView>(*w.OpenedHistoryWindow(), "lstHistory");
    const ExerciseMove m = CurrentExercise().moves.at(0);
    QStringList seen;
    MessageBoxHandler before = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        QUndoStack& h = w.History();
        const auto* top = static_cast<const FigureCommand*>(h.command(h.count() - 1));
        seen << Q(r.text) << h.undoText() << w.Actions().Find("actUndo")->text()
             << QString::number(view->model()->rowCount() - 1 - h.index())
             << QString::number(view->currentIndex().row() - h.index())
             << Q(top->After().panelLines.back());
        return MsgAnswer::OK;
    });
    TranslateBy(m.a, m.b);
    SetMessageBoxHandler(std::move(before));
    const QString step =
        QStringLiteral("平行移動(%1,%2, 0) ×1")
            .arg(m.a < 0 ? QString::number(m.a) : QLatin1Char(' ') + QString::number(m.a))
            .arg(m.b < 0 ? QString::number(m.b) : QLatin1Char(' ') + QString::number(m.b));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("できました！ 1 手"), step,
                                 QStringLiteral("元に戻す: 平行移動…"), "0", "0",
                                 QStringLiteral("できました！ 1 手")}));
}

// A full history drops its oldest entry as it takes the next: each step still counts once, and an
// undo and redo counts none.
TEST_F(ExerciseWindow, StepsCountOnceEachAlsoWhenTheHistoryIsFull)
{
    Trigger("actExerciseTranslation");
    const ExerciseMove m = CurrentExercise().moves.at(0);
    for (int i = 0; i < 102; ++i) TranslateBy(i % 2 ? -100 : 100, 0);
    EXPECT_EQ(w.History().count(), 100);
    EXPECT_EQ(CurrentExercise().steps, 102);
    w.Undo();
    w.Redo();
    EXPECT_EQ(CurrentExercise().steps, 102);
    TranslateBy(m.a, m.b);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("できました！ 103 手")});
}

TEST_F(ExerciseWindow, AnAnswerLineWiderThanThePanelWrapsWhileItsEntryKeepsOneLine)
{
    Trigger("actExerciseReflection");
    CurrentExercise().moves = {
        ExerciseMove{ExerciseMove::Type::Mirror, -12.5f, -10.5f, 12.5f, 10.5f, 0}};
    Trigger("actShowAnswer");
    const QString line = QStringLiteral("対称移動 直線(-12.5,-10.5)-( 12.5, 10.5)");
    EXPECT_EQ(FormulaPanelLines(),
              (QStringList{QStringLiteral("練習問題: 対称移動"),
                           QStringLiteral("灰色の図形にぴったり重ねましょう。"),
                           QStringLiteral("対称移動"),
                           QStringLiteral("直線(-12.5,-10.5)-( 12.5, 10.5)")}));
    EXPECT_EQ(w.History().undoText(), line);
}

TEST_F(ExerciseWindow, TheAnswerWaitsByThePaceBetweenItsMovesSoThePositionBetweenIsSeen)
{
    const Pace before = CurrentPace();
    SetPace(Pace::Slow);
    Trigger("actExerciseMixed");
    CurrentExercise().moves = {ExerciseMove{ExerciseMove::Type::Vector, 2, 0, 0, 0, 0},
                               ExerciseMove{ExerciseMove::Type::Vector, 0, 3, 0, 0, 0}};
    const Zahyo start = CurrentExercise().start[0];
    bool waited = false;
    // Armed as the first move is drawn: a timer fires when the window next handles its events,
    // which is in the wait between the moves. Esc ends the wait.
    int drawings = 0;
    // The timers go with it, so that one still pending at the end never writes into this test.
    QObject timers;
    SetDrawObserver([&] {
        if (++drawings != 1) return;
        QTimer::singleShot(1, &timers, [&] {
            waited = true;
            EXPECT_EQ(gChouten[0].x, start.x + 2);
            EXPECT_EQ(gChouten[0].y, start.y);
            EXPECT_EQ(FormulaPanelLines().last(), QStringLiteral("平行移動( 2, 0, 0)"));
            QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        });
    });
    Trigger("actShowAnswer");
    EXPECT_TRUE(waited);
    // Esc ends the wait, not the answer; the panel ends with both lines.
    EXPECT_EQ(gChouten[0].x, start.x + 2);
    EXPECT_EQ(gChouten[0].y, start.y + 3);
    const QStringList panel = FormulaPanelLines();
    EXPECT_EQ(panel.mid(panel.size() - 2), (QStringList{QStringLiteral("平行移動( 2, 0, 0)"),
                                                        QStringLiteral("平行移動( 0, 3, 0)")}));
    // After the last move nothing is waited for.
    waited = false;
    Trigger("actStopExercise");
    Trigger("actExerciseTranslation");
    drawings = 0;
    SetDrawObserver([&] {
        if (++drawings == 1) QTimer::singleShot(1, &timers, [&] { waited = true; });
    });
    Trigger("actShowAnswer");
    EXPECT_FALSE(waited);
    SetDrawObserver(nullptr);
    SetPace(before);
}

TEST_F(ExerciseWindow, TheAnswerIsOneEntryNamedByItsReportLinesWithoutSuccess)
{
    Trigger("actExerciseRotation");
    const Exercise e = CurrentExercise();
    TranslateBy(1, 1);
    Trigger("actShowAnswer");
    EXPECT_TRUE(VerticesCoincide(gChouten, e.target, e.count));
    const ExerciseMove m = e.moves.at(0);
    const QString line =
        QStringLiteral("回転移動 中心(%1,%2, 0) %3°")
            .arg(m.a < 0 ? QString::number(m.a) : QLatin1Char(' ') + QString::number(m.a))
            .arg(m.b < 0 ? QString::number(m.b) : QLatin1Char(' ') + QString::number(m.b))
            .arg(QLatin1Char(' ') + QString::number(m.angle));
    EXPECT_EQ(FormulaPanelLines(),
              (QStringList{QStringLiteral("練習問題: 回転移動"),
                           QStringLiteral("灰色の図形にぴったり重ねましょう。"), line}));
    EXPECT_EQ(w.History().undoText(), line);
    // The centre marked as the lesson's rotation marks it.
    float X = 0, Y = 0;
    ProjectToScreen(Zahyo{m.a, m.b, 0}, X, Y);
    EXPECT_TRUE(IsColour(Img(), static_cast<int>(X), static_cast<int>(Y), kMarkerColour));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(CurrentExercise().answerShown);
    // Steps after an answer announce nothing either.
    TranslateBy(1, 0);
    TranslateBy(-1, 0);
    EXPECT_TRUE(boxes.Texts().empty());
    w.Undo();
    w.Undo();
    w.Undo();
    EXPECT_FALSE(CurrentExercise().answerShown);
    w.Undo();
    EXPECT_TRUE(VerticesCoincide(gChouten, e.start, e.count));
    EXPECT_EQ(CurrentExercise(), e);
}

TEST_F(ExerciseWindow, StoppingOrReadingAnotherFigureEndsIt)
{
    Trigger("actExerciseReflection");
    Trigger("actStopExercise");
    EXPECT_FALSE(CurrentExercise().running);
    EXPECT_EQ(CountColour(Img(), kGrey), 0);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("練習をやめる"));
    w.Undo();
    EXPECT_TRUE(CurrentExercise().running);
    EXPECT_GT(CountColour(Img(), kGrey), 0);
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(2);
    EXPECT_FALSE(CurrentExercise().running);
    Child<QRadioButton>(w, "opt2D")->click();
    Trigger("actShowAnswer");
    Trigger("actStopExercise");
    EXPECT_TRUE(w.History().undoText().startsWith(QStringLiteral("読み込み")));
    w.Undo();
    EXPECT_TRUE(CurrentExercise().running);
}

TEST_F(ExerciseWindow, TheAnswerAndTheEndCanBeChosenOnlyWhileAnExerciseRuns)
{
    const auto offered = [this] {
        const bool answer = w.Actions().Find("actShowAnswer")->isEnabled();
        EXPECT_EQ(w.Actions().Find("actStopExercise")->isEnabled(), answer);
        return answer;
    };
    EXPECT_FALSE(offered());
    Trigger("actExerciseMixed");
    EXPECT_TRUE(offered());
    w.Undo();
    EXPECT_FALSE(offered());
    w.Redo();
    EXPECT_TRUE(offered());
    Trigger("actShowAnswer");
    EXPECT_TRUE(offered());
    Trigger("actStopExercise");
    EXPECT_FALSE(offered());
    w.Undo();
    EXPECT_TRUE(offered());
    Child<QListWidget>(w, "lstZukei")->setCurrentRow(2);
    EXPECT_FALSE(offered());
    w.Undo();
    EXPECT_TRUE(offered());
    // A figure with no target leaves the entries as they were.
    Trigger("actStopExercise");
    gChoutenCount = 0;
    Trigger("actExerciseTranslation");
    EXPECT_FALSE(offered());
}

TEST_F(ExerciseWindow, TheSubmenuHoldsTheKindsThenTheAnswerAndTheEnd)
{
    QStringList texts;
    for (QAction* a : w.Actions().ExerciseMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(texts, (QStringList{"平行移動", "回転移動", "対称移動", "いろいろ", "|", "答えを見る",
                                  "練習をやめる", "|", "45°・60°・120° の回転も"}));
    EXPECT_EQ(w.Actions().Find("actExerciseMixed")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    EXPECT_EQ(w.Actions().Find("actShowAnswer")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    EXPECT_TRUE(
        w.Actions().ContextMenu()->actions().contains(w.Actions().ExerciseMenu()->menuAction()));
}

// The task stays above every step's line until the exercise ends; a step that misses says how
// many vertices are still off the target.
TEST_F(ExerciseWindow, TheTaskStaysAndAMissSaysHowManyVerticesAreStillOff)
{
    Trigger("actExerciseTranslation");
    const ExerciseMove m = CurrentExercise().moves.at(0);
    const QStringList task = {QStringLiteral("練習問題: 平行移動"),
                              QStringLiteral("灰色の図形にぴったり重ねましょう。")};
    TranslateBy(m.a, m.b + 1);
    QStringList lines = FormulaPanelLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 2), task);
    EXPECT_EQ(lines.last(), QStringLiteral("あと %1 個の頂点").arg(gChoutenCount));
    // The line is part of the step: undo and redo put it back with the step.
    w.Undo();
    EXPECT_EQ(FormulaPanelLines(), task);
    w.Redo();
    EXPECT_EQ(FormulaPanelLines(), lines);
    TranslateBy(0, -1);
    EXPECT_EQ(FormulaPanelLines().mid(0, 2), task);
    EXPECT_EQ(FormulaPanelLines().last(), QStringLiteral("できました！ 2 手"));
    Trigger("actStopExercise");
    EXPECT_FALSE(FormulaPanelLines().contains(task.first()));
}

// 45°・60°・120° の回転も: a check of the 練習問題 submenu, off at first and remembered; on, いろいろ
// also turns by those angles.
TEST_F(ExerciseWindow, TheMoreTurnsCheckIsOffAtFirstRememberedAndWidensMixedTurns)
{
    QAction* a = w.Actions().Find("actMoreTurns");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(w.Actions().ExerciseMenu()->actions().contains(a));
    const auto mixedAngles = [this] {
        QList<float> angles;
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            Trigger("actStopExercise");
            SeedChoices(seed);
            Trigger("actExerciseMixed");
            for (const ExerciseMove& m : CurrentExercise().moves)
                if (m.type == ExerciseMove::Type::Turn && !angles.contains(m.angle))
                    angles << m.angle;
        }
        std::sort(angles.begin(), angles.end());
        return angles;
    };
    EXPECT_EQ(mixedAngles(), (QList<float>{90, 180}));
    a->trigger();
    EXPECT_TRUE(lessonAids.moreTurns);
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(QSettings().value(QStringLiteral("moreTurns")).toBool());
    EXPECT_EQ(mixedAngles(), (QList<float>{45, 60, 90, 120, 180}));
    a->trigger();
    EXPECT_FALSE(QSettings().value(QStringLiteral("moreTurns")).toBool());
    EXPECT_EQ(lessonAids, LessonOptions{});
}

} // namespace
