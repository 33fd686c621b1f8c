#pragma once

#include "geometry/move.h"

#include <optional>
#include <string>
#include <vector>

// The single move that a chain of moves amounts to, read from their composed map (never from a
// fit of coordinates), for the panel's "1 回の移動でいうと" line.
//
// In the plane (dim 2, read in x and y): nothing for the identity; a translation; a rotation
// about a centre (a negative angle turning clockwise); a point reflection where the map negates
// all three coordinates; a reflection in a line, followed by a translation along that line for a
// glide reflection; a dilation from its fixed point, followed by the rotation or the reflection
// it also makes; a scaling from the origin by factors per axis. In space (dim 3): a translation,
// a rotation about an axis, a point reflection, a dilation, a reflection in a vertical plane, a
// scaling from the origin. Nullopt when the map is none of these (a screw, a shear, a turn out of
// the plane in 2D).
std::optional<std::vector<Move>> AsOneMove(const Affine& map, int dim);

// The panel's line for it: "= " and the moves' report lines joined by " と ", "= もとの位置" for
// the identity, "= 1 回の移動では表せません" for no single move.
std::u16string OneMoveLine(const Affine& map, int dim);
