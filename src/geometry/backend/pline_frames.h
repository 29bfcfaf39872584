#pragma once
// The frames that the p-lines of sections and joints give the structural
// elements placed on them: p-line ids and origins, the origins and
// orientations of sections, joints and fittings, and snap positions.
// Every routine answers status 0 on success, 210 for an element the p-lines
// do not serve, 211 when the element's data are missing.
// The p-line lookups and section frames are declared in pline_lookups.h and
// section_frames.h.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv {

// The position and orientation of an element positioned by p-line data.
void PIPLDP(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 9> orientation,
            int32_t& status);
// The snap position of the element on its p-line.
void PISNPS(std::span<const int32_t, 2> element, std::span<float, 3> position, int32_t& status);

}  // namespace krv
