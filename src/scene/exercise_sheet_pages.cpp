/*
 * Lays an exercise sheet out as recorded drawing primitives: each page is a RecordingSurface whose
 * list is handed back at the end. A problem's index alone fixes its page and cell, the cell fixes
 * the picture box, and the box fixes the pixel of a plane point, so these layout functions keep no
 * state. Problems are drawn in index order, which lets pages be added as they are needed, and the
 * answers' page comes last.
 */
#include "scene/exercise_sheet_pages.h"

#include "model/wire.h"
#include "raster/recording_surface.h"
#include "text/string_ops.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kMargin = 38;
constexpr int kHeaderHeight = 34;
constexpr int kPictureTop = 24;
constexpr int kPictureSide = 2 * kSheetPlaneHalf * kSheetPixelsPerUnit;
constexpr TextFont kHeaderFont{FontFace::Mincho, 18};
constexpr TextFont kNumberFont{FontFace::Gothic, 14};
constexpr TextFont kBodyFont{FontFace::Mincho, 13};
constexpr TextFont kAnswerFont{FontFace::Mincho, 15};

// Sets font, colour and position on every call, so no text depends on what was drawn before it.
void Write(Surface& s, int x, int y, std::u16string_view text, const TextFont& font)
{
    s.SetFont(font);
    s.SetForeColor(kSheetFigureColour);
    s.SetPosition(x, y);
    s.Print(text);
}

void Frame(Surface& s, const PixelBox& b, Rgb colour)
{
    // The last column and row still inside the box: x = 10 with w = 5 puts the right side at 14.
    const int r = b.x + b.w - 1, d = b.y + b.h - 1;
    s.Line(b.x, b.y, r, b.y, colour);
    s.Line(r, b.y, r, d, colour);
    s.Line(r, d, b.x, d, colour);
    s.Line(b.x, d, b.x, b.y, colour);
}

// The 方眼 a unit apart, the axes over it.
void Grid(Surface& s, const PixelBox& pic)
{
    for (int k = -kSheetPlaneHalf; k <= kSheetPlaneHalf; ++k) {
        if (k == 0) continue;
        const PixelPoint v0 = SheetPixelOf(pic, static_cast<float>(k), -kSheetPlaneHalf);
        const PixelPoint v1 = SheetPixelOf(pic, static_cast<float>(k), kSheetPlaneHalf);
        s.Line(v0.x, v0.y, v1.x, v1.y, kSheetGridColour);
        const PixelPoint h0 = SheetPixelOf(pic, -kSheetPlaneHalf, static_cast<float>(k));
        const PixelPoint h1 = SheetPixelOf(pic, kSheetPlaneHalf, static_cast<float>(k));
        s.Line(h0.x, h0.y, h1.x, h1.y, kSheetGridColour);
    }
    const PixelPoint x0 = SheetPixelOf(pic, -kSheetPlaneHalf, 0),
                     x1 = SheetPixelOf(pic, kSheetPlaneHalf, 0);
    const PixelPoint y0 = SheetPixelOf(pic, 0, -kSheetPlaneHalf),
                     y1 = SheetPixelOf(pic, 0, kSheetPlaneHalf);
    s.Line(x0.x, x0.y, x1.x, x1.y, kSheetAxesColour);
    s.Line(y0.x, y0.y, y1.x, y1.y, kSheetAxesColour);
}

// The figure's edges along its wire.
void Edges(Surface& s, const PixelBox& pic, const Figure& f, Rgb colour, int style)
{
    const int count = std::clamp<int>(f.count, 0, MAXCHOUTEN);
    s.SetLineStyle(style);
    WalkWire(f.wire, [&](WireStep step, int k) {
        // An index outside the vertices is passed over and the walk goes on, so the next line
        // starts from the last position set.
        if (k < 0 || k >= count) return true;
        const PixelPoint p = SheetPixelOf(pic, f.vertices[k].x, f.vertices[k].y);
        if (step == WireStep::Line) s.LineTo(p.x, p.y, colour);
        else s.SetPosition(p.x, p.y);
        return true;
    });
    // Without this the frame and grid of the next cell on the page would take over the target's
    // dashes.
    s.SetLineStyle(0);
}

void Problem(Surface& s, const PixelBox& cell, int index, const SheetProblem& p)
{
    Frame(s, cell, kSheetFigureColour);
    Write(s, cell.x + 6, cell.y + 5, SheetProblemNumber(index), kNumberFont);
    const PixelBox pic = SheetPictureBox(cell);
    Grid(s, pic);
    // Drawn after the grid, as it covers the outermost grid lines, which fall on the same pixels.
    Frame(s, pic, kSheetAxesColour);
    // Target first, so that the figure's black edges stay on top where the two coincide.
    Edges(s, pic, p.target, kSheetTargetColour, 1);
    Edges(s, pic, p.figure, kSheetFigureColour, 0);

    std::vector<std::u16string> lines{p.task};
    const bool several = p.moves.size() > 1;
    for (std::size_t m = 0; m < p.moves.size(); ++m) {
        // Only a problem of several moves numbers its blanks; a single move leaves the lead empty.
        const std::u16string lead =
            several ? DecimalText(static_cast<long long>(m + 1)) + u" 回目 " : u"";
        lines.push_back(lead + std::u16string(kSheetBlankKind));
        lines.push_back(lead + std::u16string(kSheetBlankWhere));
        lines.push_back(lead + std::u16string(kSheetBlankAngle));
    }
    const int top = pic.y + pic.h + 8;
    // Lines stand 20 pixels apart unless the room under the picture is too short. Two moves make 1
    // + 6 = 7 lines, which in 130 pixels would stand 18 apart. The task is in the list from the
    // start, so the divisor is at least 1.
    const int step = std::min(20, (cell.y + cell.h - 4 - top) / static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        Write(s, cell.x + 10, top + static_cast<int>(i) * step, lines[i], kBodyFont);
}

// The reference outlasts later additions: when the vector grows it moves the pointers, not the
// surfaces.
RecordingSurface& NewPage(std::vector<std::unique_ptr<RecordingSurface>>& pages)
{
    pages.push_back(std::make_unique<RecordingSurface>(
        kSheetPageWidth, kSheetPageHeight, MakeRgb(255, 255, 255), kSheetFigureColour, kBodyFont));
    return *pages.back();
}

} // namespace

SheetCell SheetCellOf(int problem)
{
    const int w = (kSheetPageWidth - 2 * kMargin) / kSheetColumns;
    const int h = (kSheetPageHeight - 2 * kMargin - kHeaderHeight) / kSheetRows;
    // The place on the page, counted along the rows. Problem 7 is on page 1 at place 1, so column
    // 1, row 0: x = 38 + 359 = 397, y = 38 + 34 = 72.
    const int at = problem % kSheetCellsPerPage;
    return {problem / kSheetCellsPerPage,
            {kMargin + (at % kSheetColumns) * w, kMargin + kHeaderHeight + (at / kSheetColumns) * h,
             w, h}};
}

PixelBox SheetPictureBox(const PixelBox& cell)
{
    // One pixel more than the side, so that the lines at both ends of the plane fall inside the
    // box. The space above holds the problem's number.
    return {cell.x + (cell.w - kPictureSide - 1) / 2, cell.y + kPictureTop, kPictureSide + 1,
            kPictureSide + 1};
}

PixelPoint SheetPixelOf(const PixelBox& picture, float x, float y)
{
    const float ox = static_cast<float>(picture.x) + kSheetPlaneHalf * kSheetPixelsPerUnit;
    const float oy = static_cast<float>(picture.y) + kSheetPlaneHalf * kSheetPixelsPerUnit;
    // Pixel rows grow downwards, hence the minus for y: (1, 2) lies 8 pixels right of the origin's
    // pixel and 16 above it.
    return {static_cast<int>(std::lround(ox + x * kSheetPixelsPerUnit)),
            static_cast<int>(std::lround(oy - y * kSheetPixelsPerUnit))};
}

std::u16string SheetProblemNumber(int problem) { return u"(" + DecimalText(problem + 1) + u")"; }

std::vector<PrimitiveList> ExerciseSheetPages(const ExerciseSheet& sheet)
{
    const std::u16string header = ExerciseSheetHeader(sheet);
    std::vector<std::unique_ptr<RecordingSurface>> pages;
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        const SheetCell cell = SheetCellOf(static_cast<int>(i));
        // Indexes rise by one, so a cell is at most one page ahead and a single new page is
        // enough. The header is written just once, when the page is made.
        if (cell.page >= static_cast<int>(pages.size()))
            Write(NewPage(pages), kMargin, kMargin, header, kHeaderFont);
        Problem(*pages[cell.page], cell.box, static_cast<int>(i), sheet.problems[i]);
    }
    // Added even when the sheet has no problems, so the result holds at least this page.
    RecordingSurface& answers = NewPage(pages);
    Write(answers, kMargin, kMargin, header + u" こたえ", kHeaderFont);
    int y = kMargin + kHeaderHeight + 10;
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        const SheetProblem& p = sheet.problems[i];
        Write(answers, kMargin, y, SheetProblemNumber(static_cast<int>(i)), kAnswerFont);
        for (const std::u16string& line : p.answers) {
            Write(answers, kMargin + 44, y, line, kAnswerFont);
            // The number shares its line with the first answer. With two answers the next number
            // stands 2 * 26 + 8 = 60 pixels lower.
            y += 26;
        }
        y += 8;
    }
    std::vector<PrimitiveList> lists;
    for (const auto& page : pages) lists.push_back(page->List());
    return lists;
}
