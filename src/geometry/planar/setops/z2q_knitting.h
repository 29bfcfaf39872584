#pragma once
// Untangling vertices that a chain passes three times or more after the
// merge phases: the pairing of arriving and leaving sides at such a vertex is
// rotated, once and, if that does not help, once more back, before the
// vertex is accepted as it is.
// Implemented in z2q_knitting.cpp.
#include <cstdint>

namespace krv {

// At most this many tangled vertices are tried in one knitting.
inline constexpr int32_t kMaxBadVertices = 32;

// True when no tangled vertex remained among the loops from the first loop on.
bool KNIT2D(const int32_t& first_loop);
// Rotates the pairing at the vertex where the side ends; false when the star
// there cannot be flipped.
bool FLIP2D(const int32_t& side);

}  // namespace krv
