#pragma once
// The stack of transforms the box walks keep while they descend: each level
// pushes its owner's transform on the way down and pops it on the way up.
// Implemented in transform_stack.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kPushTransform = 1;
inline constexpr int32_t kPopTransform = 2;

// Pushes (1) the transform, or pops (2) the top into it; a pop of an empty
// stack leaves the transform as it is and answers false.
bool MTSTCK(int32_t operation, std::span<float, 12> transform);
// Empties the stack before a walk.
void clear_transform_stack();

}  // namespace krv
