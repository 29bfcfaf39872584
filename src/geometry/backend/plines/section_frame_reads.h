#pragma once
// The reads and small turns the section-frame routines share, beside the
// transform routines' reads (database/changes/dbreflib/frame_reads.h). Each
// read clears the kernel error it meets.
// Implemented in section_frame_reads.cpp.
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_arith.h"

namespace krv::section_frame_reads {

using mathlib::Mat3;
using mathlib::Vec3;

// Exactly three finite reals of the current element; out untouched
// otherwise.
bool finite_three_reals(int32_t attribute, Vec3& out);
// Three reals, or (0, 0, 1) when they cannot be read.
Vec3 direction_or_up(int32_t attribute);
// The beta attribute (hundredths of a degree) in radians; 0 when unread.
float beta_radians();
// X and Y of the frame turned about Z by angle (radians), Z kept.
Mat3 turned_about_z(const Mat3& m, float angle);
// The type of the element, the current element kept; 0 when unreachable.
int32_t type_of(std::span<const int32_t, 2> element);

}  // namespace krv::section_frame_reads
