#pragma once

#include "geometry/exercise_sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the chooser of 練習問題のプリント… offers and how its boxes are read, the same for both
// front ends.

// The chooser's title, its boxes' labels (their accessible names too) and its buttons' captions.
inline constexpr std::u16string_view kSheetChooserTitle = u"練習問題のプリント";
inline constexpr std::u16string_view kSheetKindLabel = u"移動の種類";
inline constexpr std::u16string_view kSheetCountLabel = u"問題の数";
inline constexpr std::u16string_view kSheetSeedLabel = u"seed";
inline constexpr std::u16string_view kSheetPrintCaption = u"印刷";
inline constexpr std::u16string_view kSheetCancelCaption = u"キャンセル";

// The kinds in the chooser's order: 平行移動, 回転移動, 対称移動, いろいろ.
const std::vector<ExerciseKind>& ExerciseSheetKinds();
// A seed to start the chooser's box with, from 1 to 999, drawn apart from the exercises' own
// sequence.
std::uint32_t SuggestedSheetSeed();

// The sheet of the current figure for the chooser's kind (an index into ExerciseSheetKinds), its
// count (1 to 12) and seed as typed. Nothing, after the message that says why, when a box does not
// hold such a number or this figure makes no sheet.
std::optional<ExerciseSheet> CurrentExerciseSheet(int kindIndex, std::u16string_view countText,
                                                  std::u16string_view seedText);
