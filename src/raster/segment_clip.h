#pragma once

#include <optional>

// Pixel coordinates beyond this, in either direction, are far outside every picture; converting
// them to int stays defined below it.
inline constexpr double kFarPixels = 1.0e6;

// A segment in pixel coordinates, from (x1, y1) to (x2, y2).
struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const Segment&) const = default;
};

// The part of a segment within a box, and the segment it was cut from.
struct ClippedSegment {
    // The segment with a far end brought in: along the direction from its near end, to
    // kFarPixels from it, so that the part near the picture keeps its precision.
    Segment near;
    // The part of near within the box, its ends in near's order.
    Segment inside;
};

// The box a segment is clipped to: left <= x <= right, top <= y <= bottom.
struct ClipBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// True when x or y is beyond kFarPixels.
bool IsFar(double x, double y);

// The one segment clipper of the pictures. Nothing (no value) when an end is not finite, both
// ends are far, a far end cannot be brought in (it lies on the near end once brought), or no part
// of the segment is within the box.
std::optional<ClippedSegment> ClipSegment(const Segment& s, const ClipBox& box);
