#pragma once
// The module's fatal memory-area error handler, plugged by the module start-up
// as the default handler of every memory area.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Reports the manager's message and ends the program with "Fatal KESTRO
// Error". It never returns to the failing routine.
[[noreturn]] void FATSPL(int32_t routine, int32_t error, std::string_view message);

}  // namespace krv
