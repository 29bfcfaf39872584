#pragma once
// The trace test of the checker's routines ("datacon/<name>").
#include "runtime/trace/routine_trace.h"

namespace krv {

using DataconTrace = RoutineTrace<kQueryLibrariesFlag>;

}  // namespace krv
