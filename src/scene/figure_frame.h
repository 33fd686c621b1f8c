#pragma once

#include "model/figure.h"

#include <array>

// Draws the current figure's edges along its wire with its vertices at `at`, black as the figure's lines, over whatever the coordinate area holds: one frame of
// 動きを見せる, which the caller takes back by putting the kept picture back. Notes nothing of
// the drawn positions, the names or the picture (see figure_render.h); nothing without an area.
void DrawFigureFrame(const std::array<Zahyo, MAXCHOUTEN>& at);
