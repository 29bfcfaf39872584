#pragma once
// The two trace flags of the spatial map: flag 37 (read as a level) for its
// debug output, flag 31 for the lines of its state records and updates.
#include <cstdint>

#include "runtime/trace/trace_flags.h"

namespace krv {

inline constexpr int32_t kMapStateTraceFlag = 31;

inline int32_t map_debug_level() { return trace_flag<kClashDetectionFlag>(); }
inline bool map_state_tracing() { return trace_flag<kMapStateTraceFlag>() != 0; }

}  // namespace krv
