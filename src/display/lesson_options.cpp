/*
 * Holds the program-wide lesson options and resets them to their defaults.
 */
#include "display/lesson_options.h"

LessonOptions gLesson;

void StartLessonOptions() { gLesson = LessonOptions{}; }
