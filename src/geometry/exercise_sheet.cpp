/*
 * Builds a practice sheet from one figure and a seed. The figure is first checked against the
 * sheet's plane, then moves are drawn problem by problem until the wanted number stands, and each
 * problem gets its target, task line and answer lines. Nothing is returned unless moves are found
 * for every problem, so a caller does not receive a partly filled sheet.
 */
#include "geometry/exercise_sheet.h"

#include "geometry/move.h"
#include "geometry/random_choice.h"
#include "text/string_ops.h"

#include <algorithm>

namespace {

// Draws per problem before a sheet gives up on finding moves unlike the others'.
constexpr int kDraws = 40;

bool UsedBefore(const std::vector<SheetProblem>& problems, const std::vector<ExerciseMove>& m)
{
    return std::any_of(problems.begin(), problems.end(),
                       [&m](const SheetProblem& p) { return p.moves == m; });
}

std::u16string TaskText(ExerciseKind kind)
{
    if (kind == ExerciseKind::Mixed) return u"黒い図形を 2 回の移動で灰色の図形に重ねましょう。";
    return u"黒い図形を" + ExerciseKindName(kind) + u"で灰色の図形に重ねましょう。";
}

} // namespace

// The margin of one unit makes 9 the limit: 9 passes and 9.5 does not. z is not looked at, and a
// NaN in x or y fails the comparisons.
bool InsideSheetPlane(const Zahyo& v)
{
    const float room = kSheetPlaneHalf - 1;
    return v.x >= -room && v.x <= room && v.y >= -room && v.y <= room;
}

std::optional<ExerciseSheet> MakeExerciseSheet(const Figure& figure, ExerciseKind kind, int count,
                                               std::uint32_t seed)
{
    const int vertices = std::clamp<int>(figure.count, 0, MAXCHOUTEN);
    if (vertices == 0) return std::nullopt;
    for (int i = 0; i < vertices; ++i)
        if (!InsideSheetPlane(figure.vertices[i])) return std::nullopt;
    // Has to stay alive through the loop below, whose draws come from this seed's sequence.
    const SeparateChoices choices(seed);
    ExerciseSheet sheet;
    sheet.kind = kind;
    sheet.seed = seed;
    count = std::clamp(count, kSheetFewestProblems, kSheetMostProblems);
    while (static_cast<int>(sheet.problems.size()) < count) {
        std::optional<std::vector<ExerciseMove>> moves;
        for (int d = 0; d < kDraws && (!moves || UsedBefore(sheet.problems, *moves)); ++d)
            moves = ChooseExerciseMoves(kind, figure, InsideSheetPlane);
        if (!moves) return std::nullopt;
        SheetProblem p;
        p.figure = figure;
        p.target = figure;
        p.target.vertices = MovedBy(*moves, figure.vertices, figure.count);
        p.moves = *moves;
        p.task = TaskText(kind);
        // A problem of two moves gets two answer lines, in the order of the moves.
        for (const ExerciseMove& m : *moves)
            p.answers.push_back(Report(m.AsMove(), ReportForm{true, false}));
        sheet.problems.push_back(std::move(p));
    }
    return sheet;
}

std::u16string ExerciseSheetHeader(const ExerciseSheet& sheet)
{
    return u"練習問題プリント " + ExerciseKindName(sheet.kind) + u" seed " +
           DecimalText(static_cast<long long>(sheet.seed));
}
