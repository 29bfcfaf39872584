#pragma once
// The current-element layer of the kernel (layer 4), as far as the layers
// below it and the call interface use it.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Writes the current element's reference into the two words, 0/0 when there is
// no current element.
bool db4_get_ce_extref(std::span<int32_t, 2> reference);

// The current database's number, -1 when there is none.
int32_t db4_get_current_dbno();

}  // namespace krv
