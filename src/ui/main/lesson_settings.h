#pragma once

#include "scene/lesson_options.h"

// The lesson aids' choices, remembered in the preferences between runs.
// Reads them into lessonAids; what is not stored stays off.
void LoadLessonOptions();
// Puts options into lessonAids and stores them.
void SetLessonOptions(const LessonOptions& options);
