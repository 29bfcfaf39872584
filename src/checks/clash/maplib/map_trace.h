#pragma once
// The two trace flags of the spatial map: flag 37 (read as a level) for its
// debug output, flag 31 for the lines of its state records and updates.
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

inline constexpr int32_t kMapStateTraceFlag = 31;

inline int32_t map_debug_level() { return trace_flag<kClashDetectionFlag>(); }
inline bool map_state_tracing() { return trace_flag<kMapStateTraceFlag>() != 0; }
// One line of the state and update trace: the text and a value.
inline void map_state_line(std::string_view text, int32_t value) {
    if (map_state_tracing()) MTRINT(text, value, true);
}

}  // namespace krv
