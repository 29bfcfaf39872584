#pragma once
// The trace test of the shared small routines (reference lists, scratch
// elements, the usage report): they sit on the layer flag of the module's
// general directories.
#include <cstdint>

#include "runtime/trace/routine_trace.h"

namespace krv {

using MiscTrace = RoutineTrace<kGeneralCommandsFlag>;

}  // namespace krv
