#pragma once
// The trace test of the checker's routines ("datacon/<name>"), and its debug
// values: a label and a real on the trace output while the general
// commands' flag is positive.
#include <string_view>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

using DataconTrace = RoutineTrace<kQueryLibrariesFlag>;

inline void datacon_debug(std::string_view label, float value) {
    if (trace_flag<kGeneralCommandsFlag>() > 0) MTRREL(label, value, true);
}

}  // namespace krv
