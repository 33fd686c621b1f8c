#pragma once

#include "geometry/exercise.h"
#include "program/history.h"

#include <string>

// What the entries of the 練習問題 submenu do, as plain routines over the program-wide state.

// Starts an exercise of kind on the current figure: a fresh frame with the grey target under
// the figure, and the task on the panel. False, after its message, when no target fits.
bool StartExercise(ExerciseKind kind);
// 答えを見る: from where the exercise started, the moves that made the target, each drawn, and
// their report lines on the panel; no success is announced afterwards. Returns the lines joined
// as the name of the entry, "" (nothing done) when no exercise runs.
std::u16string ShowExerciseAnswer();
// 練習をやめる: ends the exercise and redraws the figure on a fresh frame without the target.
// False, nothing done, when none runs.
bool StopExercise();

// After a command of the pupil changed something while an exercise runs: counts it, and when
// the figure now lies on the target prints "できました！ 3 手" and returns true.
bool CountExerciseStep();
// The message box that follows a true CountExerciseStep, once the command is recorded.
void AnnounceExerciseSuccess();

// For a front end that keeps its history in the core's History: after it recorded an entry of the
// pupil's (not one of 練習問題 itself), counts it while an exercise runs, keeps the count and
// the success line in that entry, and announces the success. True when the target was reached.
bool ScoreRecordedEntry(History& history);
