#pragma once

#include "geometry/move.h"
#include "model/figure.h"

#include <array>
#include <functional>

// 動きを見せる: with its check on, the current figure, which a step has just moved, is shown on
// its way there (its vertices at(t) at the fraction t done) before its image is drawn: MotionFrameCount(CurrentPace()) frames
// (see move_frames.h), each but the last (the image, left to the caller's drawing) drawn over the
// coordinate area's kept picture at the fraction done, the window waiting kMotionFrameMs through
// the scene host's Pause, and the picture put back after each, so that the picture the caller
// then draws is the one drawn without the check. Esc ends the motion there (and, as in a run,
// stops the run after this step). Nothing with the check off or where the host keeps no picture.
void ShowMotion(const std::function<std::array<Zahyo, MAXCHOUTEN>(double t)>& at);
// The motion of the move m from `from`.
void ShowMoveMotion(const std::array<Zahyo, MAXCHOUTEN>& from, const Move& m);
// The straight motion from `from` to where the figure now stands, for a pass of several steps.
void ShowStraightMotion(const std::array<Zahyo, MAXCHOUTEN>& from);
