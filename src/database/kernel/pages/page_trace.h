#pragma once
// The page layer's trace lines go through the kernel's message writers; the
// test in front keeps the hot paths at one load and branch while tracing is
// off. Each line ends with a new line.
#include <cstdint>

#include "database/kernel/control/kernel_tracing.h"

namespace krv {

inline bool db1_tracing(int32_t trace_switch) {
    return db5_tracing().tracing_on && db5_trace_switch(trace_switch);
}

template <class... Arguments>
void db1_trace_locks(const char* format, Arguments... arguments) {
    if (db1_tracing(kDb5TraceLocks)) [[unlikely]]
        db5_trace_locks(format, arguments...);
}

template <class... Arguments>
void db1_trace_writes(const char* format, Arguments... arguments) {
    if (db1_tracing(kDb5TraceWrites)) [[unlikely]]
        db5_trace_writes(format, arguments...);
}

}  // namespace krv
