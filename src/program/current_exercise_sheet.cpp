/*
 * Turns the chooser's raw input into an exercise sheet of the current figure. The count is checked
 * first, then the seed, and the first failure shows its message and ends the call, so the user
 * sees one message at a time.
 */
#include "program/current_exercise_sheet.h"

#include "model/figure.h"
#include "platform/message_box.h"
#include "program/seed_text.h"
#include "text/string_ops.h"

#include <random>

const std::vector<ExerciseKind>& ExerciseSheetKinds()
{
    static const std::vector<ExerciseKind> kinds{ExerciseKind::Translation, ExerciseKind::Rotation,
                                                 ExerciseKind::Reflection, ExerciseKind::Mixed};
    return kinds;
}

// The remainder runs from 0 to 998, so adding 1 gives 1 to 999.
std::uint32_t SuggestedSheetSeed() { return 1 + std::random_device{}() % 999; }

std::optional<ExerciseSheet> CurrentExerciseSheet(int kindIndex, std::u16string_view countText,
                                                  std::u16string_view seedText)
{
    const std::vector<ExerciseKind>& kinds = ExerciseSheetKinds();
    const std::optional<std::uint32_t> count = SeedFromText(countText);
    // The range check also makes the later cast of the count to int harmless.
    if (!count || *count < kSheetFewestProblems || *count > kSheetMostProblems) {
        ShowMessage(u"問題の数には " + DecimalText(kSheetFewestProblems) + u" から " +
                    DecimalText(kSheetMostProblems) + u" までの整数を入れてください。");
        return std::nullopt;
    }
    const std::optional<std::uint32_t> seed = SeedFromText(seedText);
    if (!seed) {
        ShowMessage(u"seed には 0 から 4294967295 までの整数を入れてください。");
        return std::nullopt;
    }
    // An index outside the list, such as -1 for no selection, falls back to the first kind,
    // Translation, without a message.
    const ExerciseKind kind =
        kindIndex >= 0 && kindIndex < static_cast<int>(kinds.size()) ? kinds[kindIndex] : kinds[0];
    std::optional<ExerciseSheet> sheet =
        MakeExerciseSheet(CurrentFigure(), kind, static_cast<int>(*count), *seed);
    if (!sheet) ShowMessage(u"この図形では練習問題のプリントを作れません。");
    return sheet;
}
