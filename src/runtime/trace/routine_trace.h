#pragma once
// The trace test at the top of every routine of the routine layer:
//
//     void MOLMES(...) {
//         const krv::RoutineTrace<krv::kMessageRoutinesFlag> trace("meslib/MOLMES");
//         ...
//
// reports entry to the tracer when the source directory's flag is set, and
// exit on every return when the flag is set at that moment. With the flag at 0
// each side costs one load and one test: the flag number is fixed at compile
// time and the table is a plain array. A negative handle (-kFilelibFlag,
// -kBinaryFilesFlag) tests the flag of its absolute value and leaves the entry
// line open.
//
// Routines called too often to trace at every level name a MinLevel: they
// report only while their flag is MinLevel or more. At MinLevel 0 any value but
// 0 is set, negative values too.
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv {

template <int32_t Handle, int32_t MinLevel = 0>
class RoutineTrace {
    static constexpr int32_t kFlag = Handle < 0 ? -Handle : Handle;
    static_assert(is_trace_flag_number(kFlag), "a routine's trace handle is a flag number 1 to 50");
    static_assert(MinLevel >= 0, "a trace level is 0 or more");

    static bool tracing() {
        if constexpr (MinLevel == 0) {
            return trace_flag<kFlag>() != 0;
        } else {
            return trace_flag<kFlag>() >= MinLevel;
        }
    }

public:
    explicit RoutineTrace(std::string_view path) {
        if (tracing()) [[unlikely]] MTRENT(path, Handle);
    }
    ~RoutineTrace() {
        if (tracing()) [[unlikely]] MTREXT(Handle);
    }
    RoutineTrace(const RoutineTrace&) = delete;
    RoutineTrace& operator=(const RoutineTrace&) = delete;
};

}  // namespace krv
