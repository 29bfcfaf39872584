#pragma once
// The trace of the system objects' routines, under flag 3.
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

using PxTrace = RoutineTrace<kLibrariesFlag>;

}  // namespace krv
