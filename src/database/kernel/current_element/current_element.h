#pragma once
// The current element of the kernel, as the call interface records it.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Writes the current element's reference into the two words, 0/0 when there is
// no current element.
bool db4_get_ce_extref(std::span<int32_t, 2> reference);

}  // namespace krv
