#pragma once

#include "model/figure.h"

// While an exercise runs, its target in grey RGB(160, 160, 160): dashed edges along the wire,
// and names and discs as the figure's options draw them. Called by DrawAxes after every erase,
// so the target stays under every later drawing; the area's drawing state is left as it was.
void DrawExerciseTarget();

// While an exercise runs, its task on the panel: "練習問題: 平行移動" and
// "灰色の図形にぴったり重ねましょう。" (two lines: the task is wider than the panel). Called by
// DrawFigure after it cleared the panel, so the task stays until the exercise ends.
void PrintExerciseTask();
// After a command that left the figure off the target: "あと 2 個の頂点".
void PrintVerticesOffTarget();

// True when the vertex's pixel lies far enough inside the coordinate area for its disc and
// name to show whole: where an exercise may put a target vertex.
bool InsideView(const Zahyo& v);
