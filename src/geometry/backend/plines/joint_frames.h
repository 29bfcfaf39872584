#pragma once
// The frames of joints: their orientation and origin. Statuses are the
// p-line statuses. These routines read the current element, which must be
// the element passed, and leave the current element as it was.
// Implemented in pending.cpp until the joint frames are built.
#include <cstdint>
#include <span>

namespace krv {

// The joint's orientation.
void GJTORI(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 9> orientation, int32_t& status);
// The origin refined against the attached member.
void GJTORG(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 3> origin, int32_t& status);

}  // namespace krv
