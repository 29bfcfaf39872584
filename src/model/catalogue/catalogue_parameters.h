#pragma once
// The values of an element's catalogue parameter lists.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Value number index (from 1) of the parameter list attribute of the
// element's component; status 0 or a message of module 2.
void GATPAR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t index, float& value,
            int32_t& status);

}  // namespace krv
