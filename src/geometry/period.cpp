/*
 * Keeps the starting vertices and their count, and records the first positive step whose figure
 * has that count and coincides.
 */
#include "geometry/period.h"

#include "geometry/coincide.h"
#include "text/string_ops.h"

ReturnWatch::ReturnWatch() : start_(gChouten), count_(gChoutenCount) {}

void ReturnWatch::Drawn(int step)
{
    if (first_ != 0 || step <= 0 || gChoutenCount != count_) return;
    if (VerticesCoincide(gChouten, start_, count_)) first_ = step;
}

std::u16string ReturnLine(int steps) { return DecimalText(steps) + u" 回でもとの位置に戻りました"; }
