#pragma once
// The count of forms restores that got past reading the file and its header
// check: it starts at 0 when the module is loaded and is never reset.
// Implemented in recreate_command.cpp.
#include <cstdint>

namespace krv {

// One more successful restore.
void RECUSD();
// The count so far.
void RECQUS(int32_t& count);

}  // namespace krv
