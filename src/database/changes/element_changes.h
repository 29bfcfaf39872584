#pragma once
// The routine layer's creation, deletion and change of type of elements, on
// the kernel's current element; status 0 on success.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Creates an element of the type in the current element's list at the
// position code; the new element becomes current. ELCRER gives it the
// reference.
void ELCREL(int32_t owner_type, int32_t type, int32_t position, int32_t& status);
void ELCRER(int32_t owner_type, int32_t type, int32_t position, std::span<const int32_t, 2> reference,
            int32_t& status);
// Deletes the current element and its members.
void ELDEL(int32_t type, int32_t& status);
// Changes the element into one of the new type.
void COPCHG(std::span<const int32_t, 2> element, int32_t type, int32_t new_type, int32_t& status);
// Drops the current element's user-defined attribute values that no longer
// apply.
void LXPURE();

}  // namespace krv
