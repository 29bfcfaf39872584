#pragma once
// The engine and the forms layer on a started headless workstation in
// graphics mode, as the forms benchmarks need them once for their process;
// any step that fails stops the benchmark with what failed.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "graphics/kernel/graphics_kernel.h"
#include "language/macro/engine/run_state.h"
#include "language/objects/system_objects.h"
#include "module/fatal_handler.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "platform/kandor/widgets.h"
#include "runtime/messages/message_routines.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::bench {

[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "forms benchmark: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void stop_on_store_error(int32_t /*routine*/, int32_t /*error*/, std::string_view message) { fail(message); }

inline void start_headless_forms(std::string_view message_file) {
    int32_t status = -1;
    MROPEN(message_file, status);
    if (status != 0) fail("no message file");
    CISCIN();
    PXINIT();
    CISMOD(KRVSYN, KRVACT);
    if (!zek_need_scope()) fail("no engine scope");
    FMINIT("BENCH", stop_on_store_error, status);
    if (status != 0) fail("forms did not start");
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    FWSBEG(0, 0, 0, status);
    if (status != 0) fail("no workstation");
    SETMOD(1);
}

}  // namespace krv::bench
