#pragma once
// Lengths of sections, along p-lines and of linear joints. The element is
// current. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// One of the two section length attributes.
void GATCTL(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, float& length, int32_t& status);
// The length along the p-line (a null reference: the principal one).
void GATLEN(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> pline, float& length,
            int32_t& status);
// The length of a linear joint, or of one span by the selector.
void GLJLEN(std::span<const int32_t, 2> element, int32_t type, int32_t span, float& length, int32_t& status);

}  // namespace krv
