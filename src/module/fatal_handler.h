#pragma once
// The module's handlers of unrecoverable errors in the libraries below it:
// the memory-area manager's fatal handler, plugged by the start-up as the
// default handler of every memory area, and the graphics kernel's error
// callback.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Reports the manager's message and ends the program with "Fatal KESTRO
// Error". It never returns to the failing routine.
[[noreturn]] void FATSPL(int32_t routine, int32_t error, std::string_view message);

// The graphics kernel's error callback: the routine names of its report
// (name_width characters each), the index of the current entry, the number
// of entries and their (error code, severity) pairs.
void GKERRS(std::span<const char> names, int32_t name_width, int32_t index, int32_t count,
            std::span<const int32_t> pairs);

}  // namespace krv
