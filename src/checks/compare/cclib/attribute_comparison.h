#pragma once
// The comparison of objects and attributes.
// CCINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Makes the work area and takes the reserved mark.
void CCINIT(int32_t& status);

}  // namespace krv
