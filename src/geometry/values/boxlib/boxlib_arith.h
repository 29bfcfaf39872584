#pragma once
// What the primitive box routines share: their trace, the first flag that
// replaces a box, and the mapping of local geometry by a TRAM.
#include <cstdint>

#include "geometry/backend/box_accumulation.h"
#include "geometry/values/boxlib/primitive_boxes.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv::boxlib {

using BoxTrace = RoutineTrace<kClashDetectionFlag>;
// The helpers called once per section or ellipse report only at level 3.
using DetailTrace = RoutineTrace<kClashDetectionFlag, 3>;

// A first flag whose next contribution replaces the box.
inline constexpr int32_t kReplaceBox = -1;

// R p + shift, and R v.
inline mathlib::Vec3 map_point(Tram t, const mathlib::Vec3& p) {
    return mathlib::add(mathlib::multiply(mathlib::rotation_of(t), p), mathlib::shift_of(t));
}
inline mathlib::Vec3 map_direction(Tram t, const mathlib::Vec3& v) {
    return mathlib::multiply(mathlib::rotation_of(t), v);
}

// World axis i (0 to 2) in the primitive's local co-ordinates.
mathlib::Vec3 world_axis_in_local(Tram t, int i);

}  // namespace krv::boxlib
