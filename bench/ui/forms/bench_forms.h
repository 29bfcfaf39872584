#pragma once
// The forms store started for a benchmark, once per program: a memory-area
// error stops the run with its text. bench_form makes the form (with its
// dictionary) on the store, over a started workstation when asked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv::bench {

inline void stop_on_area_error(int32_t, int32_t, std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

inline int32_t bench_form(std::string_view name, bool workstation) {
    HINIT(stop_on_area_error);
    int32_t status = 0;
    FMINIT("BENCH", stop_on_area_error, status);
    if (workstation) {
        GKINIT("ESC 38", GKERRS);
        FWSBEG(0, 0, 0, status);
        if (status != 0) std::abort();
    }
    int32_t form = 0;
    FFCREZ(name, form);
    int32_t dictionary = 0;
    FZAFDY(form, dictionary);
    return form;
}

}  // namespace krv::bench
