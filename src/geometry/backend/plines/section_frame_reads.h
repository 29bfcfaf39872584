#pragma once
// The reads the section-frame routines add to the p-line reads
// (pline_reads.h): positions and directions that must be numbers. Each read
// clears the kernel error it meets.
// Implemented in section_frame_reads.cpp.
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_arith.h"

namespace krv::section_frame_reads {

using mathlib::Vec3;

// Exactly three finite reals of the current element; out untouched
// otherwise.
bool finite_three_reals(int32_t attribute, Vec3& out);
// Three reals, or (0, 0, 1) when they cannot be read.
Vec3 direction_or_up(int32_t attribute);

}  // namespace krv::section_frame_reads
