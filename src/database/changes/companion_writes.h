#pragma once
// A reference attribute of the current element written together with the
// text attribute that names its target for readers that cannot follow
// references.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Writes the reference; the kernel's error is left for the caller.
void DPUTTF(int32_t attribute, std::span<const int32_t, 2> reference);

}  // namespace krv
