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
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv {

template <int32_t Handle>
class RoutineTrace {
    static constexpr int32_t kFlag = Handle < 0 ? -Handle : Handle;
    static_assert(is_trace_flag_number(kFlag), "a routine's trace handle is a flag number 1 to 50");

public:
    explicit RoutineTrace(std::string_view path) {
        if (trace_flag<kFlag>() != 0) [[unlikely]] MTRENT(path, Handle);
    }
    ~RoutineTrace() {
        if (trace_flag<kFlag>() != 0) [[unlikely]] MTREXT(Handle);
    }
    RoutineTrace(const RoutineTrace&) = delete;
    RoutineTrace& operator=(const RoutineTrace&) = delete;
};

}  // namespace krv
