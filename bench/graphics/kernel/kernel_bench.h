#pragma once
// The graphics kernel opened for a benchmark: any error it reports ends the
// run, since a benchmark of failing calls measures nothing.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "graphics/kernel/interface/kernel_interface.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace krv::bench {

inline void stop_on_report(std::span<const char>, int32_t, int32_t, int32_t count, std::span<const int32_t> pairs) {
    if (count == 0) return;
    std::fprintf(stderr, "kernel error %d\n", pairs[0]);
    std::abort();
}

inline void stop_on_area_error(int32_t, int32_t, std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

// Opens the kernel once for the program, however often a benchmark runs.
inline void open_kernel() {
    static const bool opened = [] {
        fh_configure();
        HINIT(stop_on_area_error);
        GOPEN("", stop_on_report);
        return true;
    }();
    (void)opened;
}

}  // namespace krv::bench
