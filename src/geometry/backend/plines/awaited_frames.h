#pragma once
// Until the spine's p-line segments land: the routines of theirs that the
// point routines call, as stand-ins that find nothing. Implemented in
// awaited_frames.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/elements/cut_back_plines.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/plines/spine_segments.h"

namespace krv {
// The segment of a p-line of the generic section that begins at the spine
// point, and the point and tangent at fraction x length + distance along it.
void GSGPLD(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, SpineSegment& segment,
            int32_t& ierr);
void GSGPOS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, float fraction,
            float distance, std::span<float, 3> position, std::span<float, 3> tangent, std::span<float, 3> normal,
            int32_t& ierr);
}  // namespace krv
