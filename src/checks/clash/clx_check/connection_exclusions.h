#pragma once
// The elements an item may not clash with: those it is connected to, the
// members of its nearest owner, the elements within an ignore-within owner
// and those a structure connects to.
// CLDWTH is implemented in exclusion_lookup.cpp, CONSTL, CLCMEM and CLCWTH in
// owner_exclusions.cpp, CONALL in connection_exclusions.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A new list of the current element's connection exclusions, word 1 their
// count.
void CONALL(int32_t type, bool branch_option_2, int32_t section_mode, int32_t& list);
// The connection list of a structural element; 0 when it has none.
void CONSTL(std::span<const int32_t, 2> reference, int32_t& list);
// The member list of an owner; 0 when it has none.
void CLCMEM(std::span<const int32_t, 2> reference, int32_t type, int32_t& list);
// The within list of an ignore-within owner; 0 when it has none.
void CLCWTH(std::span<const int32_t, 2> reference, int32_t type, int32_t& list);

// Whether the other element (its tube with other_tube) is in the list, and
// the type of the entry found.
bool CLDWTH(int32_t list, std::span<const int32_t, 2> other, bool other_tube, int32_t& type);

}  // namespace krv
