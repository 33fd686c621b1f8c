#include "geometry/period.h"

#include "geometry/coincide.h"

ReturnWatch::ReturnWatch() : start_(gChouten), count_(gChoutenCount) {}

void ReturnWatch::Drawn(int step)
{
    if (first_ != 0 || step <= 0 || gChoutenCount != count_) return;
    if (VerticesCoincide(gChouten, start_, count_)) first_ = step;
}

QString ReturnLine(int steps) { return QStringLiteral("%1 回でもとの位置に戻りました").arg(steps); }
