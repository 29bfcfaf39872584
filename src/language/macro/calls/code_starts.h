#pragma once
// Starting code of the macro library: a macro started by the input
// processor's macro directive.
// ZEKMAC is implemented in pending.cpp (the library is not built: the file is
// read by its name as given).
#include <cstdint>
#include <span>

namespace krv {

// Opens the macro file named by the first length codes (one character a
// word) as a new macro scope over the calling one; 0 when it was pushed, 7
// when the file cannot be read.
int32_t ZEKMAC(std::span<const int32_t> name, int32_t length);

}  // namespace krv
