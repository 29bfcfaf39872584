#pragma once
// The forms layer started once for a target's process on a headless
// workstation in graphics mode: the build's messages and attribute data
// (KRV_MESSAGE_FILE, KRV_ATTLIB_FILE), the module's grammar, every stream
// discarded, and the macro library searched in the given folder. Memory-area
// errors of the forms store are ignored: the targets look at what is left.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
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

namespace krv::fuzzing {

inline void ignore_area_error(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {}

// Whether the engine has a scope to run in.
inline bool start_headless_forms(const std::string& library) {
    discard_stream_output();
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    CISCIN();
    PXINIT();
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    FMINIT("FUZZ", &ignore_area_error, status);
    require(status == 0, "the forms layer starts");
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    FWSBEG(0, 0, 0, status);
    require(status == 0, "the workstation starts");
    SETMOD(1);
    CISMOD(KRVSYN, KRVACT);
    setenv("ZEKLIB", library.c_str(), 1);
    return zek_need_scope();
}

}  // namespace krv::fuzzing
