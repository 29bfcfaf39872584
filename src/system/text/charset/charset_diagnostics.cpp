/*
 * Puts a routine's message on the console as one line, provided the trace flag, read as a number,
 * reaches the level the message asks for.
 */
#include "system/text/charset/charset_diagnostics.h"

#include <string>

#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

int32_t charset_trace_level() { return trace_flag<kMultibyteTextFlag>(); }

void charset_message(std::string_view routine, std::string_view text, int32_t min_level) {
    if (charset_trace_level() < min_level) return;
    std::string line = " **** ";
    line += routine;
    line += ": ";
    line += text;
    CONOUT(line);
}

}  // namespace krv
