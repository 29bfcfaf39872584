#pragma once
// The two-dimensional graphics kernel's start and the plot library's version.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The kernel's error callback: the routine names of its report (name_width
// characters each), the index of the current entry, the number of entries and
// their (error code, severity) pairs.
using GraphicsErrorCallback = void (*)(std::span<const char> names, int32_t name_width, int32_t index,
                                       int32_t count, std::span<const int32_t> pairs);

// Starts the kernel with its option text and error callback.
void GKINIT(std::string_view options, GraphicsErrorCallback callback);
// The plot library's version text, blank-padded; status 0.
void plot_library_version(std::span<char> text, int32_t& status);

}  // namespace krv
