#pragma once
// The page layer's trace lines: lock counts (switch 12), page reads and writes
// (switch 13) and the memory of its tables (switch 10). Each costs one test
// while its switch is off.
#include <cstddef>
#include <cstdint>

#include "database/kernel/control/kernel_tracing.h"

namespace krv {

inline constexpr int32_t kDb1MemorySwitch = 10;
inline constexpr int32_t kDb1LockSwitch = 12;
inline constexpr int32_t kDb1WriteSwitch = 13;

inline bool db1_tracing(int32_t trace_switch) {
    const Db5Tracing& tracing = db5_tracing();
    return tracing.tracing_on && tracing.switches[static_cast<std::size_t>(trace_switch)];
}

// The formatted line to the trace callback as a message, when the switch is set.
[[gnu::format(printf, 2, 3)]] void db1_trace(int32_t trace_switch, const char* format, ...);

// Memory trace of the layer's tables: "malloc", "realloc" (old and new size)
// and "free" with the table's label.
void db1_trace_malloc(const char* label, std::size_t bytes, const void* where);
void db1_trace_realloc(const char* label, std::size_t old_bytes, const void* old_where, std::size_t new_bytes,
                       const void* new_where);
void db1_trace_free(const char* label, std::size_t bytes, const void* where);

}  // namespace krv
