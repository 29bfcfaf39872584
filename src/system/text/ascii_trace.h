#pragma once
// The routines of source directory "ascii" answer to trace flag 5.
#include "runtime/trace/routine_trace.h"

namespace krv {

using AsciiTrace = RoutineTrace<5>;

}  // namespace krv
