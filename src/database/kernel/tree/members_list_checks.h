#pragma once
// The checks that run before an operation changes a members list: creating an
// element, inserting one into the current element's list, taking the member
// at the position out of it and deleting the current element. Each answers
// before anything changes, and refuses every change of a database open shared
// (566); a refusal sets the kernel error. A check that moves or saves the
// stack comes back to the element it started from.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kDb5OwnedListNotEmpty = 544;
inline constexpr int32_t kDb5AlreadyOwned = 572;

bool db5_el_creation_ok(int32_t element_type, int32_t direction);
bool db5_el_creation_in_ce_list_ok(std::span<const int32_t, 2> reference);
bool db5_el_removal_from_ce_list_ok();
bool db5_ce_removal_ok();

}  // namespace krv
