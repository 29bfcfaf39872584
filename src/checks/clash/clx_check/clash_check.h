#pragma once
// The clash check of the check list.
// CLCHEK is implemented in check_start.cpp.
#include <cstdint>

namespace krv {

// Checks the whole check list: modes 1 to 3 from the command, 4 a silent
// recheck. error is always 0: failures are raised as messages.
void CLCHEK(int32_t mode, int32_t& error);

}  // namespace krv
