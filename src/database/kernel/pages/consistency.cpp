/*
 * Formats a message, sets it as error 406 and prints it on the console behind a fixed prefix, then
 * returns to the caller.
 */
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/frame_table.h"
#include "runtime/console/console.h"

namespace krv {

void db1_consistency_error(const char* format, ...) {
    std::array<char, kDbErrorTextSize> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    db_set_error(406, "%s", text.data());
    console_output_line(std::string("INTERNAL CONSISTENCY ERROR:") + text.data());
}

}  // namespace krv
