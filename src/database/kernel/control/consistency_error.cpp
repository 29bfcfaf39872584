/*
 * Reports a kernel record that contradicts itself: the text is formatted once into a fixed buffer,
 * stored as the kernel's error text, then counted in the control record and put out on the
 * console.
 */
#include "database/kernel/control/consistency_error.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "database/kernel/control/control_record.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/console/console.h"

namespace krv {

void db_report_consistency(std::string_view text) {
    ++db5_control().consistency_reports;
    console_output_line(std::string("INTERNAL CONSISTENCY ERROR:").append(text));
}

int32_t db_consistency_reports() { return db5_control().consistency_reports; }

void db_consistency_error(const char* format, ...) {
    std::array<char, kDbErrorTextSize> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    // Passed through "%s" because a percent sign in the finished text would otherwise be read as a
    // conversion.
    db_set_error(kDbConsistencyError, "%s", text.data());
    db_report_consistency(text.data());
}

}  // namespace krv
