/*
 * Follows the exercise sheet from the main window's menu to the painted page. Two tests trigger
 * the menu action and let a modal driver answer the dialogs it opens, so the number of driver
 * calls tells how far the printing got. The last test goes round the dialogs: it makes the sheet
 * from the same choices, lays it out as pages, paints them into images and looks for colours where
 * the layout functions place them.
 */
#include "geometry/exercise_sheet.h"
#include "program/current_exercise_sheet.h"
#include "scene/exercise_sheet_pages.h"
#include "support/fake_message_box.h"
#include "support/test_env.h"
#include "ui/dialogs/sheet_chooser.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_actions.h"
#include "ui/main/print_exercise_sheet.h"
#include "widgets/modal.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Compares only the low 24 bits, so alpha plays no part. The box is clipped to the image first,
// and one wholly outside becomes empty and counts 0.
int PixelsOf(const QImage& img, const QRect& r, QRgb colour)
{
    int n = 0;
    const QRect box = r.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}

bool Inked(const QImage& img, const QRect& r)
{
    const QRect box = r.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff) return true;
    return false;
}

QImage Render(const PrimitiveList& page)
{
    // One image pixel per page unit, so points from SheetPixelOf index straight into the image.
    // The white fill is needed because a new QImage holds undefined pixels and Inked takes white
    // for blank.
    QImage img(kSheetPageWidth, kSheetPageHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintExerciseSheetPage(p, QRectF(0, 0, img.width(), img.height()), page);
    p.end();
    return img;
}

QRect ToQRect(const PixelBox& b) { return QRect(b.x, b.y, b.w, b.h); }

TEST(ExerciseSheetPrint, TheEntryStandsBesidePrintInTheContextMenu)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    QAction* entry = w.Actions().Find("actExerciseSheet");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("練習問題のプリント…"));
    const QList<QAction*> top = w.Actions().ContextMenu()->actions();
    const qsizetype print = top.indexOf(w.Actions().Find("actPrint"));
    ASSERT_GE(print, 0);
    // value() gives a null pointer past the end, so a menu that ends with the print entry fails
    // here instead of reading out of range.
    EXPECT_EQ(top.value(print + 1), entry);
}

// The chooser's kind, count and seed make the sheet the preview shows: the problems' page and
// the answers' page.
TEST(ExerciseSheetPrint, TheChoosersSheetIsPreviewedPageByPage)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    int dialogs = 0, pages = 0;
    // Called for both dialogs, the chooser first and then the preview. A failed ASSERT leaves only
    // the lambda, so the counts after the trigger are still checked.
    SetModalDriver([&](QDialog& d) {
        ++dialogs;
        if (auto* chooser = dynamic_cast<SheetChooser*>(&d)) {
            auto* kind = d.findChild<QComboBox*>(QStringLiteral("cboKind"));
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->count(), 4);
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtCount"))->text(),
                      QStringLiteral("6"));
            kind->setCurrentIndex(1);
            d.findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(QStringLiteral("12"));
            chooser->accept();
            return;
        }
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        // The count is that of the last generated preview, hence the update before it. Six
        // problems fill one page and the answers add the second.
        pages = preview->pageCount();
    });
    w.Actions().Find("actExerciseSheet")->trigger();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(pages, 2);
}

TEST(ExerciseSheetPrint, ACancelledChooserPrintsNothing)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    int dialogs = 0;
    SetModalDriver([&dialogs](QDialog& d) {
        ++dialogs;
        // A preview opened in spite of the rejection would come through this driver too and make
        // the count 2.
        d.reject();
    });
    w.Actions().Find("actExerciseSheet")->trigger();
    EXPECT_EQ(dialogs, 1);
}

// Painted as the printer is: each cell's 方眼 and grey target, the header with the seed.
TEST(ExerciseSheetPrint, ThePagesShowTheGridTheTargetsAndTheSeed)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    ScriptedMessageBoxes boxes;
    const auto sheet = CurrentExerciseSheet(1, u"6", u"12");
    ASSERT_TRUE(sheet);
    const std::vector<PrimitiveList> pages = ExerciseSheetPages(*sheet);
    ASSERT_EQ(pages.size(), 2u);
    const QImage first = Render(pages[0]);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PixelBox pic = SheetPictureBox(SheetCellOf(i).box);
        // A whole x and a half y put the probe on a vertical grid line, midway between two
        // horizontal ones.
        const PixelPoint grid = SheetPixelOf(pic, -9, 9.5f);
        EXPECT_EQ(first.pixel(grid.x, grid.y) & 0xffffff, kSheetGridColour & 0xffffff);
        EXPECT_GT(PixelsOf(first, ToQRect(pic), kSheetTargetColour), 20);
        EXPECT_GT(PixelsOf(first, ToQRect(pic), kSheetFigureColour), 20);
    }
    // The header, and nothing above it.
    EXPECT_TRUE(Inked(first, QRect(38, 38, 300, 18)));
    // Covers rows 0 to 35; the header's text starts at y = 38.
    EXPECT_FALSE(Inked(first, QRect(0, 0, kSheetPageWidth, 36)));
    const QImage answers = Render(pages[1]);
    EXPECT_TRUE(Inked(answers, QRect(38, 38, 300, 18)));
    EXPECT_EQ(PixelsOf(answers, QRect(0, 0, kSheetPageWidth, kSheetPageHeight), kSheetTargetColour),
              0);
}

} // namespace
