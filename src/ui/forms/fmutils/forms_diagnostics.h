#pragma once
// The forms layer's debug level and its lines on the channel "DEBUG":
// diagnostics at any non-zero level, and the level-3 trace lines
// "<word> <text>" (the words "command", "tracker" and "event").
// Implemented in forms_diagnostics.cpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/trace/trace_flags.h"

namespace krv {

inline constexpr int32_t kFormsTraceLevel = 3;

// The forms debug level: 0 off.
inline int32_t forms_debug_level() { return trace_flag(kDebugListingFlag); }

// One line on "DEBUG" when the debug level is not 0.
void forms_diagnostic(std::string_view text);
// The line as it is when the debug level is 3.
void forms_trace_line(std::string_view text);
// One trace line when the debug level is 3.
void forms_trace(std::string_view word, std::string_view text);
// The same for a text that must not show (an echo-0 field): its length only.
void forms_trace_hidden(std::string_view word, std::size_t length);

}  // namespace krv
