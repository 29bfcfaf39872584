#pragma once
// The fifty trace flags. Every traced routine tests its own flag inline, so the
// master table is a plain array that is never built or destroyed at run time:
// a test costs one load, whether static initialisation has run or not.
//
// Flags are integers, not switches: some readers take a level, a bit set or a
// selector from them. They change only through MTRSFL, which lets the flag's
// monitors have their say and keeps every registered copy in step.
#include <array>
#include <cstdint>
#include <string_view>

class MTR_TraceMonitor;

namespace krv {

inline constexpr int32_t kTraceFlagCount = 50;

// Flags whose value the tracer itself reads.
inline constexpr int32_t kTraceExitLinesFlag = 23;  // "Exit" lines while above 0

// The master flag table (a shared record): value[n - 1] is flag n. The monitor
// lists hang here too, so that a monitor can always unlink itself, however late
// in the process it goes away.
struct TraceFlags {
    std::array<int32_t, kTraceFlagCount> value{};
    std::array<MTR_TraceMonitor*, kTraceFlagCount> monitors{};  // list heads, not owned
    bool registry_closed = false;  // the registered copies are gone (process end)
};

inline TraceFlags& trace_flags() {
    static constinit TraceFlags record{};
    return record;
}

constexpr bool is_trace_flag_number(int32_t flag) {
    return flag >= 1 && flag <= kTraceFlagCount;
}

// The value of flag n; a number outside 1..50 is reported and reads as 0.
int32_t trace_flag(int32_t flag);

// The value of a flag whose number is fixed in the code: one load.
template <int32_t Flag>
inline int32_t trace_flag() {
    static_assert(is_trace_flag_number(Flag), "trace flags are numbered 1 to 50");
    return trace_flags().value[Flag - 1];
}

// Sets flag n to value after its monitors have had their say, writes the final
// value into every registered copy and answers the previous value. A number
// outside 1..50 is reported on standard error and changes nothing (answer 0).
int32_t MTRSFL(int32_t flag, int32_t value);

// Reports a flag number outside 1..50 on standard error; routine names the
// caller in the message.
void report_bad_trace_flag(std::string_view routine, int32_t flag);

}  // namespace krv

// Registers (on = 1) or unregisters (on = 0) a caller's array of 50 integers
// as a copy of the flags: element i holds flag i + 1. A registered array is
// filled at once and follows every change. The answer has no meaning.
extern "C" int MTR_RegisterCB(int* flags, int on);
