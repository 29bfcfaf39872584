#pragma once
// Owner and type questions on element references. Each keeps the kernel's
// navigation stack: the current element is where it was on return.
// Implemented in reference_queries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The own reference of the nearest element of the type at or above the
// current one (the MDB's world for the world type); status 111 when there
// is none.
void CGETEL(int32_t type, int32_t& status, std::span<int32_t, 2> reference);
// Tests alone switch off CGETEL's climb by owner references, to climb by
// returns to the owners (CLIMB) and compare.
void set_owner_reference_climbs(bool on);
// The element type of the element; 0 when it cannot be reached.
int32_t CGETTY(std::span<const int32_t, 2> reference);
// What a non-null reference held in a reference attribute leads to: an
// element the attribute may hold, none (a damaged file's reference), or an
// element of a type the attribute cannot hold. The kernel error is cleared.
enum class HeldReference { fits, nowhere, wrong_type };
HeldReference held_reference(std::span<const int32_t, 2> reference, int32_t attribute);
// The reference held in the current element's reference attribute and the
// type of the element it names; the type is 0 when it cannot be had, and
// the reference null when it cannot be read.
void CGETF(int32_t attribute, std::span<int32_t, 2> reference, int32_t& type);
// The owner in whose frame the element (of the type) is positioned, and the
// owner's type; the element itself when it has no owner. Status 1, the null
// reference and type 0 on a database error.
void DBOWNR(std::span<const int32_t, 2> reference, int32_t type, std::span<int32_t, 2> owner, int32_t& owner_type,
            int32_t& status);

}  // namespace krv
