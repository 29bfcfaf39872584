#pragma once
// The value lines that the profile builders write while trace flag 31 is
// set: a label and the value, one a line.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

inline constexpr int32_t kProfileTraceFlag = 31;

inline bool profile_tracing() { return trace_flag<kProfileTraceFlag>() != 0; }

inline void trace_profile_line(std::string_view text) {
    if (profile_tracing()) console_output_line(text);
}

inline void trace_profile_value(std::string_view label, double value) {
    if (!profile_tracing()) return;
    std::ostringstream line;
    line << label << value;
    console_output_line(line.str());
}

}  // namespace krv
