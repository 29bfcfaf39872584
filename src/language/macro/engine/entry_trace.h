#pragma once
// The call lines of the routine-layer entries: with bit value 2 of the
// engine's trace flag set, each entry writes one line to the standard output
// that begins ".(ZEK" and ends with a carriage return.
// Implemented in entry_trace.cpp.
#include <string_view>

#include "runtime/trace/trace_flags.h"

namespace krv {

inline bool zek_entry_tracing() { return (trace_flag<kMacroEngineFlag>() & 2) != 0; }
// The text and a carriage return, as one line of the standard output.
void zek_entry_trace(std::string_view text);

}  // namespace krv
