#pragma once
// The options of a module started as a program of its own, read from the
// argument vector: the mode, BATCH, the console log, whether this is a first
// entry, and the entry macro built from the arguments that follow them.
// Implemented in start_options.cpp.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// What the option scan found at the head of the arguments (entry 0, the
// program name, left out).
struct StartOptions {
    bool graphics = true;
    bool batch = false;
    // Set for any argument; cleared by "-modswitch".
    bool first_entry = false;
    bool options_given = false;
    bool log_file_given = false;
    std::string log_file;
    // "NOCONSOLE" after a log file.
    bool no_console = false;
    // Where the entry macro's arguments begin.
    std::size_t macro_arguments = 0;
};

// The scan stops at the first empty argument, after "FIRST" or
// "-modswitch", or at an argument that is no option, which it leaves for the
// entry macro.
StartOptions scan_start_options(std::span<const std::string> arguments);

// The entry macro: "$M" and the macro of "MUVOENTRYMACRO" (its value, unset:
// the login wizard), the arguments appended one after another as they stand,
// cut to 120 characters.
std::string entry_macro_text(std::span<const std::string> macro_arguments);

// The option scan of the program's arguments with its effects: the mode
// word, BATCH, the console log; at a first entry the log line, the device
// type and first-entry flag, the entry macro run and the message of the day.
void STAOPT(bool& first_entry, bool& options_given);

}  // namespace krv
