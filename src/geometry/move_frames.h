#pragma once

#include "geometry/move.h"
#include "geometry/run.h"
#include "model/figure.h"

#include <array>
#include <cstdint>

// The in-between positions of a move, for 動きを見せる: where a point stands when the move is the
// fraction t (0 to 1) done. t = 0 leaves the point where it is; t = 1 gives its image (rounded
// once to single precision, so within a rounding of Apply's).
//   平行移動, ベクトルで平行移動: by t times the vector.
//   回転移動, 点を中心に回転: by t times the angle about the axis through the centre.
//   拡大縮小, 点を中心に拡大縮小: by 1 + t (k - 1) from the centre (a factor of 0 keeps its axis).
//   対称移動 (the buttons'): a turn by t times 180° about the axis.
//   直線について対称: a fold: the point turns by t times 180° about the parallel to the mirror line
//     at its own height, so that in the plane it is the half turn about the line in space (seen
//     from above, a squash across the line) and its height is kept at the end.
//   点について対称: a turn by t times 180° about the z direction through the centre, the height
//     going straight through the centre's.
Zahyo InBetween(const Move& m, const Zahyo& p, double t);
// The first count vertices (held to 0..MAXCHOUTEN) of from, each at InBetween(m, ·, t); the
// others as in from.
std::array<Zahyo, MAXCHOUTEN> InBetween(const Move& m, const std::array<Zahyo, MAXCHOUTEN>& from,
                                        int16_t count, double t);
// The straight way from from to to, for a pass of several steps: each of the first count
// vertices at from + t (to - from).
std::array<Zahyo, MAXCHOUTEN> StraightInBetween(const std::array<Zahyo, MAXCHOUTEN>& from,
                                                const std::array<Zahyo, MAXCHOUTEN>& to,
                                                int16_t count, double t);

// How a motion is shown at a pace: 60 frames a second, the last frame the image itself, each
// frame before it followed by a pause of kMotionFrameMs. 速い shows it over 1 s (60 frames),
// ふつう over 1.5 s (90), ゆっくり over 2 s (120).
constexpr int kMotionFrameMs = 17;
int MotionFrameCount(Pace pace);
// The fraction done at frame i of frames (1 to frames; frames is the image).
double MotionFraction(int i, int frames);
