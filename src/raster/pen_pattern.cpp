/*
 * Maps each dashed style to a static table of alternating on and off lengths; size counts the
 * units in use, and callers never own the pointer.
 */
#include "raster/pen_pattern.h"

const PenPattern* PenPatternFor(LineStyle style)
{
    static const PenPattern kDash{2, {4, 2}};
    static const PenPattern kDot{2, {1, 2}};
    static const PenPattern kDashDot{4, {4, 2, 1, 2}};
    static const PenPattern kDashDotDot{6, {4, 2, 1, 2, 1, 2}};
    switch (style) {
    case LineStyle::Dash: return &kDash;
    case LineStyle::Dot: return &kDot;
    case LineStyle::DashDot: return &kDashDot;
    case LineStyle::DashDotDot: return &kDashDotDot;
    case LineStyle::Solid: break;
    }
    return nullptr;
}
