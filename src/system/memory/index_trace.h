#pragma once
// The trace test of the index-table routines: they report entry and exit under
// their source path only while their layer's flag is above 1, where other
// routines on that flag trace at any value but 0.
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv {

class IndexTableTrace {
public:
    explicit IndexTableTrace(std::string_view path) {
        if (trace_flag<kQueryLibrariesFlag>() > 1) [[unlikely]] MTRENT(path, kQueryLibrariesFlag);
    }
    ~IndexTableTrace() {
        if (trace_flag<kQueryLibrariesFlag>() > 1) [[unlikely]] MTREXT(kQueryLibrariesFlag);
    }
    IndexTableTrace(const IndexTableTrace&) = delete;
    IndexTableTrace& operator=(const IndexTableTrace&) = delete;
};

}  // namespace krv
