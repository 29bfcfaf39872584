#pragma once
// The module's program arguments, as the module start-up keeps them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Copies argument index (0 = the program's own path) into text, blank-padded
// and cut to its length; length is the number of characters copied. An index
// not below the number of arguments gives length 0 and leaves text unchanged.
void PRGARG(int32_t index, std::span<char> text, int32_t& length);

}  // namespace krv
