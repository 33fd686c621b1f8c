/*
 * Holds the one shared set of lesson aids and resets it.
 */
#include "scene/lesson_options.h"

LessonOptions lessonAids;

void StartLessonOptions() { lessonAids = LessonOptions{}; }
