#pragma once
// The single-member changes of the members-list merge, each on the current
// element, which the caller has made the target version's element. Each
// makes the element's record writable first. A member is named by its index
// (from 0) in a list of the other versions, given as its data words (two per
// member). True on success, false with the kernel error set.
#include <cstdint>
#include <span>

namespace krv {

// Inserts the working list's member at index into the current element's
// members list, right after the nearest member before it in the working list
// that the current list holds, or at the front. A member already there is
// left alone.
bool db4_insert_el_in_mem_list(std::span<const int32_t> working, int32_t index);

// Removes the base list's member at index from the current element's members
// list, when it is there.
bool db4_remove_el_from_mem_list(std::span<const int32_t> base, int32_t index);

// Moves the working list's member at index within the current element's
// members list: after its working predecessor, or after the earliest earlier
// working member the current list holds, or to the front. A member not in the
// list is left alone.
bool db4_move_el_in_mem_list(std::span<const int32_t> working, int32_t index);

}  // namespace krv
