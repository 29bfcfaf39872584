#pragma once
// Opening and closing the graphics kernel, its error callback, trace switch
// and version text.
// Implemented in kernel_open.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/graphics_kernel.h"

namespace krv {

// The kernel's version text.
inline constexpr std::string_view kKernelVersion = "GK 1.0";

// Opens the kernel with its options (a keyword text against "3ESCAPE I") and
// error callback. An unknown option leaves the kernel closed with error 34.
void GOPEN(std::string_view options, GraphicsErrorCallback callback);
// Closes the kernel: the drivers of slots 1 to 6 removed, the kernel area deleted.
void GFINIS();
// Replaces the error callback.
void GSTERR(GraphicsErrorCallback callback);
// Sets the trace word (bit 0: every interface call is reported).
void GSTTRC(int32_t word);
// The version text, cut or blank-padded to the caller's text; no entry check.
void GKVERS(std::span<char> text);

}  // namespace krv
