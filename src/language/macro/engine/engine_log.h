#pragma once
// The engine's log file "ZEKLOGFILE.LOG" in the working directory, opened for
// appending the first time something is logged and kept open until the
// process ends. Only the debug switch writes to it.
// Implemented in engine_log.cpp.
#include <string_view>

namespace krv {

// The text as one line of the log. When the file cannot be opened, one line
// says so on the error stream (the first time) and the log's lines are lost.
void zek_log_line(std::string_view text);

}  // namespace krv
