#pragma once
// The trace records as a process starts with them, for fixtures: a test that
// switches a flag on or traces a routine leaves the flag table and the tracer
// changed for every later test of its process.
#include <memory>

#include "runtime/trace/mtr_tracer.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {

// Every flag back to 0, through MTRSFL so that the registered copies follow.
inline void reset_trace_flags() {
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 0);
}

// The tracer as it is before anything was traced: its switches at their
// start values, no active routine, no last-called routine, no saved line and
// no profile. Made afresh in place, as the record is reached by reference.
inline void reset_tracer() {
    MTR_Tracer& record = tracer();
    std::destroy_at(&record);
    std::construct_at(&record);
}

}  // namespace krv::testing
