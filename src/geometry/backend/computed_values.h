#pragma once
// What the computed attributes read of the geometry back end: boxes of
// elements and hierarchies (an element's own box: boxes/element_boxes.h),
// with the p-line lookups and section frames of pline_lookups.h and
// section_frames.h. Statuses: 0 success, 210 an element the p-lines do not
// serve.
// Implemented in boxes/world_boxes.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv {

// The world box (minimum x, y, z, maximum x, y, z) of the element of the
// type: by its box property, the stored map box, the box of its hierarchy
// or its box computed from its attributes; a container's box is that of
// what lies inside it. Status 0 with a box, 1 when nothing was boxed, 2 when
// the element cannot be reached.
void BOXWOR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 6> box, int32_t& status);

}  // namespace krv
