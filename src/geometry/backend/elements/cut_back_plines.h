#pragma once
// The two ends of a structural member as its solid is cut back by the
// members it meets: the extreme points of the edges of the member's
// geometry built for one member line.
// Implemented in cut_back_plines.cpp.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

inline constexpr int32_t kCutBackNotHandled = 1;   // the current element is of another type
inline constexpr int32_t kCutBackNotReached = 2;   // the member cannot be made current
inline constexpr int32_t kCutBackNothingBuilt = 211;

// The cut-back ends of the current element, a section, generic section or
// joint, scanned for the member line reference; status 0, or one of the
// codes above (the points untouched).
void PLCUTB(std::span<const int32_t, 2> reference, std::span<float, 3> start, std::span<float, 3> end,
            int32_t& status);

// The cut-back ends of the member built through a p-line scan for the scan
// reference. Status as PLCUTB's but kCutBackNotHandled.
void CutBackPline(const DB_Ref& member, const DB_Ref& scan_reference, D3_Point& start, D3_Point& end,
                  int32_t& status);

}  // namespace krv
