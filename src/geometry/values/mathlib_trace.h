#pragma once
// The trace test of the vector and matrix routines: they answer to their
// directory's trace flag.
#include <cstdint>

#include "runtime/trace/routine_trace.h"

namespace krv {

inline constexpr int32_t kMathlibTraceFlag = 3;

using MathlibTrace = RoutineTrace<kMathlibTraceFlag>;

}  // namespace krv
