/*
 * Writes traced call lines to the console, each ending in a carriage return.
 */
#include "language/macro/engine/entry_trace.h"

#include <string>

#include "runtime/console/console.h"

namespace krv {

void zek_entry_trace(std::string_view text) { console_output_line(std::string(text) + "\r"); }

}  // namespace krv
