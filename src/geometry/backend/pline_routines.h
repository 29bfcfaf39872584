#pragma once
// The section-frame routine that the item classes read through the element
// access helpers, with the lookups and frames of pline_lookups.h and
// section_frames.h. Statuses: 0
// success, 210 an element the p-lines do not serve, 211 data missing.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv {

// The section frame of the current element of the type, its two end
// positions and directions and its catalogue reference.
void GTSTDT(int32_t type, std::span<float, 12> frame, std::span<float, 3> start, std::span<float, 3> start_direction,
            std::span<float, 3> end, std::span<float, 3> end_direction, std::span<int32_t, 2> catalogue,
            int32_t& status);

}  // namespace krv
