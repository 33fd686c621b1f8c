// 図形をかく through the main window: clicks on the coordinate area, Enter and Esc, one entry of
// the history, and no other input answered while a figure is drawn.
#include "model/figure.h"
#include "program/figure_drawing.h"
#include "support/core_env.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "support/widgets.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_actions.h"
#include "view/display_state.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A main window on a library-less start with a triangle shown in 2D.
class DrawFigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScriptedMessageBoxes quiet; // the missing library
            w.Start();
        }
        Child<QRadioButton>(w, "opt2D")->click();
        SetFigure({{3, 1}, {4, 2}, {3, 3}}, "A-B-C-A");
        w.cmdDispAll_Click();
        entries = w.History().count();
    }
    void TearDown() override
    {
        // A test that left a drawing in progress ends it, so that the next starts clean.
        if (FigureDrawingActive()) QTest::keyClick(&w, Qt::Key_Escape);
    }
    void Draw() { w.Actions().Find("actDrawFigure")->trigger(); }
    // A left click on the coordinate area at plane point (x, y) of the standard view.
    void ClickAt(double x, double y)
    {
        QTest::mouseClick(Child<PictureArea>(w, "pctCood"), Qt::LeftButton, {},
                          QPoint(1 + int(160 + 16 * x), 1 + int(160 - 16 * y)));
    }
    QImage Picture() { return Child<PictureArea>(w, "pctCood")->image(); }

    TestEnv env;
    frmMain w;
    int entries = 0;
};

TEST_F(DrawFigureTest, ClicksDrawTheOutlineAndTheFirstVertexClosesItAsOneEntry)
{
    const Figure before = CurrentFigure();
    Draw();
    ClickAt(-2, -3);
    ClickAt(-5, -3);
    // The line so far stands in black between the two clicks, before the figure exists.
    EXPECT_EQ(Picture().pixel(104, 208), qRgb(0, 0, 0));
    EXPECT_EQ(CurrentFigure(), before);
    ClickAt(-5, -6.2); // rounded to (-5, -6)
    ClickAt(-2, -3);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(gChoutenCount, 3);
    EXPECT_EQ(gWire, u"A-B-C-A");
    EXPECT_EQ(gChouten[2], (Zahyo{-5, -6, 0}));
    EXPECT_EQ(SavedFigure(), CurrentFigure());
    ASSERT_EQ(w.History().count(), entries + 1);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("図形をかく"));
    w.Undo();
    EXPECT_EQ(CurrentFigure(), before);
}

TEST_F(DrawFigureTest, EnterEndsAnOpenOutlineAndEscPutsThePictureBack)
{
    const QImage picture = Picture();
    Draw();
    ClickAt(1, -2);
    ClickAt(4, -2);
    EXPECT_NE(Picture(), picture);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(w.History().count(), entries);

    Draw();
    ClickAt(1, -2);
    ClickAt(4, -2);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(gWire, u"A-B");
    EXPECT_EQ(w.History().count(), entries + 1);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("図形をかく"));
}

TEST_F(DrawFigureTest, NothingElseAnswersWhileDrawingNeitherTheMenuNorTheButtons)
{
    Draw();
    ClickAt(1, 1);
    QTest::mouseClick(Child<PictureArea>(w, "pctCood"), Qt::RightButton, {}, QPoint(50, 50));
    QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(w.Actions().ContextMenu()->isVisible());
    QTest::mouseClick(Child<QPushButton>(w, "cmdDispAll"), Qt::LeftButton);
    QTest::mouseClick(Child<QRadioButton>(w, "opt3D"), Qt::LeftButton);
    EXPECT_EQ(w.History().count(), entries);
    EXPECT_EQ(gDim, 2);
    EXPECT_TRUE(FigureDrawingActive());
    EXPECT_EQ(FigureDrawingPoints().size(), 1u);
    // Enter with one vertex abandons: nothing changed, and the window answers again.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(FigureDrawingActive());
    EXPECT_EQ(w.History().count(), entries);
    QTest::mouseClick(Child<QRadioButton>(w, "opt3D"), Qt::LeftButton);
    EXPECT_EQ(gDim, 3);
}

TEST_F(DrawFigureTest, In3DThePupilIsToldAndClicksDrawNothing)
{
    Child<QRadioButton>(w, "opt3D")->click();
    ScriptedMessageBoxes boxes;
    const QImage picture = Picture();
    Draw();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(FigureDrawingActive());
    ClickAt(1, 1);
    EXPECT_EQ(Picture(), picture);
}

} // namespace
