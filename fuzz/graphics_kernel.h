#pragma once
// The graphics kernel as its targets run it: opened once with a callback
// that holds every report to the promise that nothing fatal happens (a fatal
// error of the kernel is an area error or a broken tree, never bad input),
// and the build's stroke font open as its callers open it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace krv::fuzzing {

inline void no_fatal_report(std::span<const char>, int32_t, int32_t, int32_t count, std::span<const int32_t> pairs) {
    for (int32_t i = 0; i < count; ++i) {
        require(pairs[static_cast<std::size_t>(2 * i + 1)] < kKernelFatal, "no input makes a fatal kernel error");
    }
}

inline void no_area_error(int32_t, int32_t, std::string_view) { require(false, "no area error outside the kernel"); }

inline void start_graphics_kernel() {
    fh_configure();
    HINIT(no_area_error);
    GOPEN("", no_fatal_report);
}

// Errors are queued until an interface routine's exit; a target calling the
// inner routines forgets them after each input.
inline void forget_kernel_errors() {
    KernelState& k = kernel_state();
    k.error_count = 0;
    k.maximum_severity = 0;
}

// The live elements of the kernel area.
inline int32_t kernel_elements() {
    int32_t count = 0;
    int32_t element = 0;
    while (HSCNAR(kernel_state().area, element)) ++count;
    return count;
}

// The input written as a font file and opened as the kernel's callers open one.
inline bool open_as_font_file(const uint8_t* data, std::size_t size, int32_t& token) {
    const std::string path = scratch_directory().write("f0100400001.gfb", {reinterpret_cast<const char*>(data), size});
    return FHFIND(path, "OLD,RE", "DB,BL 32", token);
}

// The next input starts from an empty font table: the elements of a bound
// font go, the slots are emptied, the file is closed and the errors forgotten.
inline void forget_font(bool bound, int32_t token) {
    HLENIR(font_state().font_table, 0);
    for (const int32_t element : {font_state().slots[0].header, font_state().slots[0].table, font_state().slots[0].cache}) {
        if (bound && HQEXST(element)) HDLTEL(element);
    }
    font_state().slots = {};
    FHLOSE(token, "KEEP");
    forget_kernel_errors();
}

inline std::string stroke_font_file() { return std::string(KRV_FONT_DIR) + "/f0100400001.gfb"; }

}  // namespace krv::fuzzing
