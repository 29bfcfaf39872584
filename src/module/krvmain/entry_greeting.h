#pragma once
// What a first entry into the module shows: the log line naming the node and
// the system version, and the message of the day.
// Implemented in entry_greeting.cpp.

namespace krv {

// Writes "Entering MUVO on " with the node name, ", running " and the system
// version to the log file.
void log_module_entry();
// Prints the lines of "%MUVOEXE%/motd" on the console output, an empty line as
// one blank; nothing when the file cannot be opened.
void print_message_of_the_day();

}  // namespace krv
