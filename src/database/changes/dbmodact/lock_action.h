#pragma once
// The action of the lock commands: 1 locks the current element, 2 and 3
// the elements of a type or all below it, 4 to 6 unlock likewise, 7 and 8
// remember locking or unlocking for 9, which applies it to the elements of
// the last compiled selection.
// Implemented in lock_action.cpp.
#include <cstdint>

namespace krv {

void SETLO(int32_t& step);

}  // namespace krv
