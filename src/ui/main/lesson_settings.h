#pragma once

#include "display/lesson_options.h"

// The lesson aids' choices, remembered in the preferences between runs.
// Reads them into gLesson; what is not stored stays off.
void LoadLessonOptions();
// Puts options into gLesson and stores them.
void SetLessonOptions(const LessonOptions& options);
