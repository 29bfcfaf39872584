// The macro engine's fatal-error routine: nothing of the engine can be
// trusted any more, so the process ends through the fatal exit.
#include "module/muvosp/fatal_engine_error.h"

#include "platform/os/process.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/error_exit.h"

namespace krv {
namespace {

struct FatalEngineExit {
    bool started = false;
};

FatalEngineExit& fatal_engine_exit() {
    static FatalEngineExit record;
    return record;
}

}  // namespace

void FATZEK() {
    const RoutineTrace<kGeneralCommandsFlag> trace("muvosp/FATZEK");
    fatal_engine_exit().started = true;
    SYFATL("FATAL ZEK ERROR ");
    // The fatal exit returns in no-exit mode, but the engine cannot go on.
    os::end_process_now(3);
}

bool fatal_engine_exit_started() { return fatal_engine_exit().started; }

}  // namespace krv
