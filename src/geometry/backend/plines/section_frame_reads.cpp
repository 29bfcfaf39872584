/*
 * Reads three reals of the current element and refuses any that are infinite or not a number, so
 * that callers place and turn only by finite values.
 */
#include "geometry/backend/plines/section_frame_reads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv::section_frame_reads {

bool finite_three_reals(int32_t attribute, Vec3& out) {
    Vec3 values{};
    if (!frame_reads::three_reals(attribute, values)) return false;
    // A position or direction that is no number cannot place anything.
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) return false;
    out = values;
    return true;
}

Vec3 direction_or_up(int32_t attribute) {
    Vec3 d{0.0F, 0.0F, 1.0F};
    // The result needs no test: a refused read leaves d at (0, 0, 1).
    finite_three_reals(attribute, d);
    return d;
}

}  // namespace krv::section_frame_reads
