#pragma once
// Whole-geometry questions of an element: its height, and whether its
// geometry, or that of anything below it, differs in the comparison session.
// Each leaves the current element, its stack and the kernel's error word as
// found. Implemented in element_height.cpp and geometric_difference.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The vertical extent of the current element's geometry; failed 1 with no
// geometry, a straight curve or an empty box.
void GEOHGT(float& height, int32_t& failed);

// different 1 at the first difference below the element; failed 1 when a
// session switch failed (its message is output), and then different means
// nothing.
void GEODIF(std::span<const int32_t, 2> element, int32_t type, int32_t& different, int32_t& failed);

// Whether two placements agree value by value, each within
// max((|a| + |b|) / 2,000,000, 1e-12).
bool placements_agree(std::span<const float, 12> first, std::span<const float, 12> second);

}  // namespace krv
