#pragma once
// The p-line, member-line and section-frame routines that the item classes
// read through the element access helpers: member-line extents, p-line ends,
// the section frame and the transform of an attached member, with the
// lookups and frames of pline_lookups.h and section_frames.h. Statuses: 0
// success, 210 an element the p-lines do not serve, 211 data missing.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv {

// The member line's point at one end (end 1 the start, else the end).
void GTMLEX(std::span<const int32_t, 2> element, int32_t type, int32_t end, std::span<float, 3> point,
            int32_t& status);
// The start and end of a p-line of the current element.
void PIPLST(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
void PIPLEN(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
// The transform between the structure owning the element and the structure
// owning its attached member.
void SSTRAN(std::span<const int32_t, 2> element, std::span<float, 12> transform);
// Joint fitting data: nothing to read, status 0.
void GSJFDT(int32_t& status);

}  // namespace krv
