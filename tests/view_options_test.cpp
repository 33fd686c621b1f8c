// 方眼 and 広く表示 in the desktop's main window: the entries, what they draw, what they remember,
// and the grid in everything the picture leaves the program as.
#include "display/display_areas.h"
#include "program/action_rules.h"
#include "program/start_up.h"
#include "support/pixels.h"
#include "support/test_env.h"
#include "ui/main/frmMain.h"
#include "ui/main/main_actions.h"
#include "ui/main/picture_output.h"
#include "ui/main/print_worksheet.h"
#include "ui/main/worksheet_page.h"
#include "view/display_state.h"
#include "view/palette.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Drives the grid and wide view entries through a real main window and checks their effect by
// reading pixels. Triggering an action sets a program flag, redraws the picture, stores the
// preference in QSettings and adds a history entry. The flags live outside the window, so a test
// of what is remembered must reset them before it opens a second one. The last test follows one
// grid crossing from the screen into the clipboard, an exported file and the printed worksheet.
const QRgb kGrid = PaletteColor(7);
// A crossing of the grid at (-9, -8) in the standard view, far from the first figure.
constexpr int kCornerX = 16, kCornerY = 288;

struct EntryCase {
    const char* action;
    const char* key;
    // Reads the program's own flag, not the window's check mark, so the two are checked
    // separately.
    bool (*shown)();
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.action; }

class ViewEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ViewEntry, IsCheckableOffAtFirstDrawsAgainAndIsRemembered)
{
    const EntryCase& c = GetParam();
    TestEnv env(true);
    {
        frmMain w;
        w.Start();
        QAction* a = w.Actions().Find(c.action);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(c.shown());
        EXPECT_TRUE(w.Actions().ContextMenu()->actions().contains(a));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.key)));
        // Taken before the trigger: history indexes start at 0, so the old count is the index of
        // the new entry.
        const int entries = w.History().count();
        a->trigger();
        EXPECT_TRUE(c.shown());
        EXPECT_TRUE(a->isChecked());
        EXPECT_TRUE(
            QSettings().value(QLatin1String(FindViewAction(c.action)->preference)).toBool());
        // Drawn again at once, as 表示 draws, and recorded as it is.
        EXPECT_EQ(w.History().count(), entries + 1);
        EXPECT_EQ(w.History().text(entries), QStringLiteral("表示"));
    }
    // Turns the flag off again, so the second window can only get the option from QSettings.
    StartProgramState();
    EXPECT_FALSE(c.shown());
    {
        frmMain w;
        w.Start();
        EXPECT_TRUE(c.shown()) << "read back before the first figure";
        EXPECT_TRUE(w.Actions().Find(c.action)->isChecked());
        w.Actions().Find(c.action)->trigger();
        EXPECT_FALSE(c.shown());
    }
    EXPECT_FALSE(QSettings().value(QLatin1String(FindViewAction(c.action)->preference)).toBool());
}

INSTANTIATE_TEST_SUITE_P(Table, ViewEntry,
                         ::testing::Values(EntryCase{"actGrid", "Ctrl+Shift+G", &GridShown},
                                           EntryCase{"actWideView", "Ctrl+Shift+H", &WideView}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST(ViewOptions, TheFirstFigureIsShownInTheRememberedView)
{
    TestEnv env(true);
    QSettings().setValue(QStringLiteral("grid"), true);
    QSettings().setValue(QStringLiteral("wideView"), true);
    {
        frmMain w;
        w.Start();
        const QImage& img = CoodArea()->image();
        // The grid's lines every 8 pixels: x = -19 is a line, x = -18.5 none.
        EXPECT_TRUE(IsColour(img, 8, 284, kGrid));
        // In the wide view the origin is at pixel 160 with 8 pixels a unit: 160 - 18.5 * 8 = 12.
        // Row 284 is y = -15.5, midway between two horizontal lines, so only a vertical line could
        // colour it.
        EXPECT_FALSE(IsColour(img, 12, 284, kGrid));
        // Down the column of x = 17.5: every unit from 20 to -17 but the x axis's.
        EXPECT_EQ(CountColour(img, kGrid, QRect(300, 0, 1, 297)), 38 - 1);
        EXPECT_EQ(w.History().count(), 0) << "the history begins at the first figure";
    }
    // Both are turned off again because QSettings outlives the window.
    QSettings().setValue(QStringLiteral("grid"), false);
    QSettings().setValue(QStringLiteral("wideView"), false);
}

TEST(ViewOptions, TheGridIsInTheCopyTheExportsAndTheWorksheet)
{
    TestEnv env(true);
    frmMain w;
    w.Start();
    EXPECT_FALSE(IsColour(CoodArea()->image(), kCornerX, kCornerY, kGrid));
    w.Actions().Find("actGrid")->trigger();
    ASSERT_TRUE(IsColour(CoodArea()->image(), kCornerX, kCornerY, kGrid));

    CopyPicture();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage copied;
    ASSERT_TRUE(copied.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_TRUE(IsColour(copied.convertToFormat(QImage::Format_RGB32), kCornerX, kCornerY, kGrid));
    // At 16 pixels a unit the 321 by 297 area has 21 vertical lines (0 to 320) and 19 horizontal
    // ones (0 to 288).
    EXPECT_GE(data->data(QStringLiteral("image/svg+xml")).count("#c0c0c0"), 21 + 19);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("zu.png"));
    ASSERT_TRUE(WritePicture(png));
    QImage written(png);
    EXPECT_TRUE(IsColour(written.convertToFormat(QImage::Format_RGB32), kCornerX, kCornerY, kGrid));

    QImage page(794, 1123, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the ink check below needs a white page to compare
    // with.
    page.fill(Qt::white);
    QPainter p(&page);
    const QRectF whole(0, 0, page.width(), page.height());
    const Worksheet sheet = CurrentWorksheet(w.History(), w.FigureTitle());
    PaintWorksheet(p, whole, sheet, CoodPictureSize(), CoodPicturePainter());
    p.end();
    // Laid out with the same arguments as the painting, so L.picture is where the picture landed
    // on the page.
    const WorksheetLayout L = LayOutWorksheet(sheet, whole, CoodPictureSize());
    const double k = L.picture.width() / CoodArea()->image().width();
    // The half pixel aims at the centre of the scaled pixel, (16.5 * k, 288.5 * k) from the
    // picture's corner.
    const QPointF at = L.picture.topLeft() + QPointF((kCornerX + 0.5) * k, (kCornerY + 0.5) * k);
    const QRgb ink = page.pixel(at.toPoint());
    EXPECT_NE(ink & 0xffffff, 0xffffffu);
    // Scaling can blend the line with its neighbours, so any red from 152 to 232 passes; black
    // would fail.
    EXPECT_NEAR(qRed(ink), 192, 40) << "grey, not black";

    // The second trigger turns the grid off, and no grey pixel may remain anywhere in the picture.
    w.Actions().Find("actGrid")->trigger();
    EXPECT_EQ(CountColour(CoodArea()->image(), kGrid), 0);
}

} // namespace
