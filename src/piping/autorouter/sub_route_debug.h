#pragma once
// The sub-route search's progress lines: on the standard output while the
// router's progress bit is set, and its internal faults as debug messages.
#include <sstream>
#include <string>
#include <string_view>

#include "piping/autorouter/report_output.h"
#include "runtime/console/console.h"

namespace krv {

inline bool sub_route_tracing() { return rr_isDebugBitSet(kDebugProgress); }

inline void sub_route_line(std::string_view line) {
    if (sub_route_tracing()) console_output_line(line);
}

// Streams the parts into one line, built only while tracing.
template <typename... Parts>
void sub_route_trace(const Parts&... parts) {
    if (!sub_route_tracing()) return;
    std::ostringstream line;
    (line << ... << parts);
    console_output_line(line.str());
}

// A search fault the user never sees.
inline void sub_route_fault(std::string_view text) { rr_reportMessage(kFirstDebugMessage, text); }

}  // namespace krv
