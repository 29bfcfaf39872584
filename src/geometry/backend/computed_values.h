#pragma once
// What the computed attributes read of the geometry back end: boxes of
// elements and hierarchies (an element's own box: boxes/element_boxes.h),
// with the p-line lookups and section frames of pline_lookups.h and
// section_frames.h. Statuses: 0 success, 210 an element the p-lines do not
// serve.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv {

// The world box (minimum x, y, z, maximum x, y, z) of the element and its
// members; -1 at the end of the data.
void BOXWOR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 6> box, int32_t& status);
// The box of the current element and its members to the level, carried by
// the transform; status 1 when there is no geometry.
void BOXAL2(int32_t type, std::span<const float, 12> transform, int32_t level, std::span<float, 6> box,
            int32_t& status);

}  // namespace krv
