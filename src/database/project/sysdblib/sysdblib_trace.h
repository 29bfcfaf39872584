#pragma once
// The trace flag of this folder's routines, which the session routines also
// read as a level: 2 and above writes their detailed lines on the terminal.
#include "runtime/trace/routine_trace.h"

namespace krv {

using SysdblibTrace = RoutineTrace<kDatabaseAccessFlag>;

inline int32_t sysdblib_trace_level() { return trace_flag<kDatabaseAccessFlag>(); }

inline constexpr int32_t kSysdblibDetailLevel = 2;
// Whether the trace level asks for the detailed lines.
inline bool sysdblib_detailed() { return sysdblib_trace_level() >= kSysdblibDetailLevel; }

}  // namespace krv
