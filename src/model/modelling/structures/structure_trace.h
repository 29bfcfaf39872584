#pragma once
// The trace of the routines of structural references and vertex links.
#include "runtime/trace/routine_trace.h"

namespace krv::structures {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

}  // namespace krv::structures
