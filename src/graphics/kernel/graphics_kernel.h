#pragma once
// The two-dimensional graphics kernel's start.
// Implemented in kernel_start.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The kernel's error callback: the ten 50-character texts of its report
// (name_width characters each; the tenth names the routine), the capacity
// 10, the number of errors (0 for a trace call) and their (error code,
// severity) pairs.
using GraphicsErrorCallback = void (*)(std::span<const char> names, int32_t name_width, int32_t index, int32_t count,
                                       std::span<const int32_t> pairs);

// Opens the kernel (GOPEN) with its option text and error callback.
void GKINIT(std::string_view options, GraphicsErrorCallback callback);

}  // namespace krv
