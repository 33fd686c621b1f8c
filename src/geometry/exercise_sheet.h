#pragma once

#include "geometry/exercise.h"
#include "model/figure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// 練習問題のプリント: exercises of one kind on the current figure, chosen from a seed of their own
// so that the same seed prints the same sheet again.

// One problem: the figure in black, the target in grey, the task and the answer's report lines.
struct SheetProblem {
    Figure figure;
    Figure target;
    std::vector<ExerciseMove> moves;
    std::u16string task;
    std::vector<std::u16string> answers;
    bool operator==(const SheetProblem&) const = default;
};

struct ExerciseSheet {
    ExerciseKind kind = ExerciseKind::Translation;
    std::uint32_t seed = 0;
    std::vector<SheetProblem> problems;
    bool operator==(const ExerciseSheet&) const = default;
};

// How many problems a sheet may hold.
inline constexpr int kSheetFewestProblems = 1;
inline constexpr int kSheetMostProblems = 12;
inline constexpr int kSheetStartProblems = 6;

// The plane a problem's picture shows: x and y from -kSheetPlaneHalf to kSheetPlaneHalf; the
// figure and its targets keep a unit inside it.
inline constexpr int kSheetPlaneHalf = 10;
bool InsideSheetPlane(const Zahyo& v);

// count problems of kind (count held to 1..12) on figure in the plane, each a target the
// exercise rule would choose (grid targets for a grid figure), no two with the same moves, chosen
// from seed's own sequence: the program's next exercise is the same as without the sheet.
// Nothing when figure has no vertex or does not lie inside the sheet's plane, or no target fits.
std::optional<ExerciseSheet> MakeExerciseSheet(const Figure& figure, ExerciseKind kind, int count,
                                               std::uint32_t seed);

// "練習問題プリント 回転移動 seed 12", the header of every page of the sheet.
std::u16string ExerciseSheetHeader(const ExerciseSheet& sheet);
