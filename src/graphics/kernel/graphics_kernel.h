#pragma once
// The two-dimensional graphics kernel's start and the module's definition of
// its fonts.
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

// Defines a font of the kernel from the open font file of the token with the
// first width characters of the keyword list (the kernel's font options:
// "NAMF n" or "EXTF n", then such options as ",FILL"); false when the kernel
// refused it (its error reported).
bool GKDFFN(int32_t token, std::string_view specification, int32_t width);

}  // namespace krv
