#pragma once

#include "geometry/exercise_sheet.h"
#include "raster/primitive_list.h"
#include "raster/surface.h"

#include <vector>

// The exercise sheet laid out on A4 portrait pages, as the primitives every front end replays:
// pixels at 96 an inch, 794 × 1123. The problems' pages first, 2 × 3 cells a page, each cell with
// its number, a 方眼 of the plane with the axes, the figure in black and its target grey dashed,
// the task and the blanks to write the answer in; then the answers' page. Every page is headed
// by ExerciseSheetHeader, the answers' with " こたえ" after it.
inline constexpr int kSheetPageWidth = 794;
inline constexpr int kSheetPageHeight = 1123;
inline constexpr int kSheetColumns = 2;
inline constexpr int kSheetRows = 3;
inline constexpr int kSheetCellsPerPage = kSheetColumns * kSheetRows;
// Plane units to pixels in a problem's picture.
inline constexpr int kSheetPixelsPerUnit = 8;

// The colours of the cells' drawing.
inline constexpr Rgb kSheetGridColour = MakeRgb(210, 210, 210);
inline constexpr Rgb kSheetAxesColour = MakeRgb(110, 110, 110);
inline constexpr Rgb kSheetTargetColour = MakeRgb(160, 160, 160);
inline constexpr Rgb kSheetFigureColour = MakeRgb(0, 0, 0);

// Where problem i (from 0) stands: its page and its cell's box on that page.
struct SheetCell {
    int page = 0;
    PixelBox box;
    bool operator==(const SheetCell&) const = default;
};
SheetCell SheetCellOf(int problem);
// The picture's box inside a cell, and the pixel of a plane point in it.
PixelBox SheetPictureBox(const PixelBox& cell);
PixelPoint SheetPixelOf(const PixelBox& picture, float x, float y);

// The blanks under each problem, one set for each of its moves.
inline constexpr std::u16string_view kSheetBlankKind = u"移動の種類（　　　　　　　）";
inline constexpr std::u16string_view kSheetBlankWhere = u"中心・ベクトル・直線（　　　　　　　）";
inline constexpr std::u16string_view kSheetBlankAngle = u"角度（　　　　）";
// "(1)", the number of problem i (from 0).
std::u16string SheetProblemNumber(int problem);

// The pages, the problems' then the answers'.
std::vector<PrimitiveList> ExerciseSheetPages(const ExerciseSheet& sheet);
