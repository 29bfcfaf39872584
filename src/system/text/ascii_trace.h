#pragma once
// The routines of source directory "ascii" answer to kQueryLibrariesFlag.
#include "runtime/trace/routine_trace.h"

namespace krv {

using AsciiTrace = RoutineTrace<kQueryLibrariesFlag>;

}  // namespace krv
