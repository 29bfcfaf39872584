#pragma once
// The module's fatal memory-area error handler, plugged by the module start-up
// as the default handler of every memory area.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Writes "Fatal Kestro Error" and the manager's message and ends the program
// through the fatal exit. It never returns to the failing routine.
[[noreturn]] void FATKST(int32_t routine, int32_t error, std::string_view message);

}  // namespace krv
