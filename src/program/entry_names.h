#pragma once

#include "geometry/exercise.h"

#include <string>

// The names of the main window's undo entries, as the menu and the history window show them.

// The entries that read a figure: "読み込み 家" from the list's title, "読み込み 四角.usd" from a
// file's path, which names it by its file name alone.
std::u16string ListReadText(const std::u16string& title);
std::u16string FileReadText(const std::u16string& path);
// A single step with its count, by its report line and the number of steps run:
// "平行移動( 2, 0, 0) ×3".
std::u16string StepEntryText(const std::u16string& report, int done);
// 連続変形 by its command text and the passes run: "連続変形 TR ×4".
std::u16string CompositeEntryText(const std::u16string& command, int passes);
// 練習問題 itself: "練習問題 回転移動" as an exercise of kind starts, "練習をやめる" as it ends.
std::u16string ExerciseEntryText(ExerciseKind kind);
std::u16string StopExerciseEntryText();
// The undo and redo entries of the menu with the entry they would go over, "元に戻す: 消去";
// the label alone when there is nothing to do (can false).
std::u16string UndoMenuText(const std::u16string& label, bool can, const std::u16string& entry);
