#pragma once
// What an attribute put on a panel joint asks beyond the graphics: a joint
// that is made free (its free flag put true while it is connected) keeps its
// place, the offset between its derived origin and the place of its
// catalogue geometry going into its shift. A failure on the way leaves the
// flag as it was put and the shift as it was.
// Implemented in joint_release.cpp.
#include <cstdint>
#include <span>

namespace krv {

void fold_joint_offset(std::span<const int32_t, 2> element, int32_t type, int32_t attribute);

}  // namespace krv
