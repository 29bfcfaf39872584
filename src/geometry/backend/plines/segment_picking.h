#pragma once
// The nearest approach of a pick line to one segment of a spine or of a
// p-line along it, for the picking of generic sections' p-lines.
// Implemented in pline_picking.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/spine_segments.h"

namespace krv {

// The nearest approach of the line to one segment of a spine or p-line
// (straight, or an arc with its straight lead-in and lead-out), kept
// against the state (best, best2 and its two position codes) when it beats
// it: the arc length along the segment, whether the line touches it (within
// 0.01) and the segment's nearest point.
void DLNSEG(std::span<const float, 3> point, std::span<const float, 3> direction, const SpineSegment& segment,
            std::span<const int32_t, 4> flags, float& best, float& best2, int32_t& code1, int32_t& code2,
            float& along, bool& hit, std::span<float, 3> nearest);

}  // namespace krv
