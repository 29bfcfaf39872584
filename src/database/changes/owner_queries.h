#pragma once
// Owner and type questions on an element named by reference, leaving the
// kernel's current element where it was.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element type of the referenced element; 0 for an invalid reference.
int32_t CGETTY(std::span<const int32_t, 2> reference);
// The owner of the element for ownership purposes (the element itself when
// it has none) and the owner's type; status non-zero when the element cannot
// be reached.
void DBOWNR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> owner, int32_t& owner_type,
            int32_t& status);

}  // namespace krv
